// "Batsman Details": a read-only panel of one batsman's innings (how many
// dots, singles, twos, threes, fours and sixes, runs, balls and strike rate)
// under a line with his name and how he is out. The match screen shows it
// titled "Fall Of Wicket" when a batsman is out; the scorecards show it for
// any batsman of the card.
#pragma once

#include <QString>

#include "core/engine/match_state.h"
#include "core/engine/scorecard_view.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QPushButton;

namespace bail::ui {

class batsman_details : public modal_dialog {
    Q_OBJECT
public:
    explicit batsman_details(QWidget* parent = nullptr);

    // Fills the figures from a batting-card line under the top line `line`.
    // The strike rate stays empty for a batsman who has not faced a ball.
    void fill(const engine::batting_entry& e, const QString& line);
    // Fills it as the scorecards do, from their texts.
    void fill(const engine::batsman_details_texts& t);

private:
    QLabel* line_label_;  // the name and how he is out
    // The values beside "Dots", "Singles", "Twos", "Threes", "Fours", "Sixes".
    QLabel *dots_label_, *singles_label_, *twos_label_, *threes_label_, *fours_label_, *sixes_label_;
    // Runs, balls faced, strike rate.
    QLabel *runs_label_, *balls_label_, *strike_rate_label_;
    QPushButton* ok_button_;
};

// The batsman details as a scorecard shows them: filled from its texts and
// shown modally, owned by `owner`.
void show_batsman_details(const engine::batsman_details_texts& texts, QWidget* owner);

}  // namespace bail::ui
