// The scorecard of the innings in play (`scorecard`) and of the first
// innings (`scorecard2`). Both read the match state when they open and
// change nothing. `scorecard` is the hub of the match's statistics: bowling
// figures, partnerships, the two graphs, the first innings' card, the batsman
// details and the three ways of saving (each connected when its window
// exists). It is shown at the end of each innings with no owner.
#pragma once

#include <array>

#include "core/engine/match_state.h"
#include "ui/reports/batsman_details_link.h"
#include "ui/reports/card_rows.h"

class QGroupBox;

namespace bail::ui {

class scorecard : public card_window {
    Q_OBJECT
public:
    explicit scorecard(const engine::match_state& state, QWidget* parent = nullptr);

    void Command1_Click() { accept(); }
    void Command2_Click();   // "Bowling Figures"
    void Command3_Click();    // "1st Innings"
    void Command4_Click(int index);
    void Command5_Click();   // "Partnerships"
    void Command6_Click();   // "Runs Per Over Graph"
    void Command10_Click();  // "Score Comparison Graph"
    void Command7_Click();   // save "As HTML"
    void Command8_Click();   // save "As Text"
    void Command9_Click();   // save "Ball by Ball"

    QLabel* Label10;                  // the batting side
    std::array<QLabel*, 12> Label1{};  // rows 1 to 11: the names, never shown
    QGroupBox* Frame1;                // "Statistics"
    QPushButton* Command2;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command10;
    QPushButton* Command3;  // "1st Innings"
    QGroupBox* Frame2;      // "Save"
    QPushButton* Command7;
    QPushButton* Command8;
    QPushButton* Command9;

    // What a click on a batsman's name opens (handed on to the first
    // innings' card); none: nothing.
    void set_batsman_details_opener(batsman_details_opener opener) { details_opener_ = std::move(opener); }

private:
    const engine::match_state& state_;
    batsman_details_opener details_opener_;
};

class scorecard2 : public card_window {
    Q_OBJECT
public:
    explicit scorecard2(const engine::match_state& state, QWidget* parent = nullptr);

    void Command1_Click() { accept(); }
    void Command2_Click();  // "1st Innings Bowling Figures"
    void Command3_Click();  // "1st Innings Partnerships"
    void Command4_Click(int index);

    QLabel* Label1;      // the side that batted first
    QGroupBox* Frame1;   // "Statistics"
    QPushButton* Command2;
    QPushButton* Command3;

    // What a click on a batsman's name opens (handed on to the first
    // innings' card); none: nothing.
    void set_batsman_details_opener(batsman_details_opener opener) { details_opener_ = std::move(opener); }

private:
    const engine::match_state& state_;
    batsman_details_opener details_opener_;
};

}  // namespace bail::ui
