// The partnership windows: `partnerships` shows the innings in play (from the
// scorecard's "Partnerships"), `first_innings_partnerships` the first innings (from the
// first-innings scorecard's "1st Innings Partnerships"). Ten rows, one per
// wicket: the two batsmen, the stand with its balls, the score and the overs
// at the fall. In `partnerships` the stand still going follows the last wicket,
// marked with an asterisk and without score and overs; in `first_innings_partnerships` the
// first innings' unbroken stand is a stored row with empty score and overs.
//
// Opening a window writes the overs at the fall into `overs_text` of every
// wicket of that innings (the records book keeps the text with a record
// stand). A caller that holds the match state read-only opens the same
// window from a copy, and the state's texts stay as they were.
//
//     show_partnerships(this, state);               // partnerships, owner this
//     show_first_innings_partnerships(this, state); // first_innings_partnerships
//
// Object names: "batting_side"; row i (1 to 10) "wicket_i", "batsmen_i",
// "stand_i", "score_i", "overs_i"; the headings "wicket_heading",
// "batsmen_heading", "stand_heading", "score_heading", "overs_heading";
// "ok_button".
#pragma once

#include <array>

#include "core/engine/match_state.h"
#include "core/reports/cards.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QPushButton;

namespace bail::ui {

class partnership_window : public modal_dialog {
    Q_OBJECT
protected:
    partnership_window(const char* name, const std::string& team, const reports::partnership_rows& rows,
                       QWidget* parent);

private:
    // One line: the wicket that ended the stand.
    struct stand_row {
        QLabel* wicket;   // its number
        QLabel* batsmen;
        QLabel* stand;    // runs and balls
        QLabel* score;    // at the fall
        QLabel* overs;    // at the fall
    };

    std::array<stand_row, engine::max_wickets> rows_{};
    QPushButton* ok_button_;
};

class partnerships : public partnership_window {
    Q_OBJECT
public:
    explicit partnerships(engine::match_state& state, QWidget* parent = nullptr);
};

class first_innings_partnerships : public partnership_window {
    Q_OBJECT
public:
    explicit first_innings_partnerships(engine::match_state& state, QWidget* parent = nullptr);
};

void show_partnerships(QWidget* owner, engine::match_state& state);
void show_partnerships(QWidget* owner, const engine::match_state& state);
void show_first_innings_partnerships(QWidget* owner, engine::match_state& state);
void show_first_innings_partnerships(QWidget* owner, const engine::match_state& state);

}  // namespace bail::ui
