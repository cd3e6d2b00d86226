// The part the two scorecard windows share: the eleven rows of a batting
// card (name button, fielder part, bowler part, runs, balls) and the totals
// beneath them, laid out alike and filled from the texts of the core.
//
// Object names: "batting_side" (the heading), "venue", row i (1 to 11)
// "batsman_i" (the name button), "fielder_i", "dismissal_i", "runs_i",
// "balls_i"; "extras", "extras_total", "innings_summary", "innings_total",
// "run_rate" and "ok_button".
#pragma once

#include <QString>

#include <array>

#include "core/engine/scorecard_view.h"
#include "ui/common/modal_dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace bail::ui {

class card_window : public modal_dialog {
    Q_OBJECT
protected:
    explicit card_window(QWidget* parent);
    // A frame of buttons at the right.
    QGroupBox* make_frame(const char* name, const QString& title, int top, int buttons);
    QPushButton* frame_button(QGroupBox* frame, const char* name, const QString& caption, int row);
    void fill(const engine::scorecard_texts& texts);
    // The name button of batting position `position`, 1 to 11.
    QPushButton* batsman_button(int position) const { return rows_[static_cast<std::size_t>(position - 1)].name; }

    // The column at the right holding the frames and buttons.
    static constexpr int side_left = 8160;
    static constexpr int side_width = 2535;

private:
    // One line of the card.
    struct batting_row {
        QPushButton* name;
        QLabel* fielder;    // " c X", " st X"
        QLabel* dismissal;  // the bowler part or the not-out mark
        QLabel* runs;
        QLabel* balls;      // "(balls)"
    };

    QLabel* batting_side_;
    QLabel* venue_;
    std::array<batting_row, engine::players_per_side> rows_{};
    QLabel* extras_;
    QLabel* extras_total_;
    QLabel* innings_summary_;  // "(3 wickets , 25.4  Overs)"
    QLabel* innings_total_;
    QLabel* run_rate_;
    QPushButton* ok_button_;
};

}  // namespace bail::ui
