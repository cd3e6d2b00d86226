// The toss window "Toss": the first-listed side calls Heads or Tails, the
// winner chooses Bat or Bowl (the computer chooses for itself and leaves a
// person only the button that agrees). Bat and Bowl leave the side batting
// first in team1r.txt, `batting_team_name` and `batting_cpu`. The toss is
// decided by side, so a team may play itself. It cannot be closed other
// than by Bat or Bowl.
#pragma once

#include <array>

#include "core/engine/toss_rules.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/play_session.h"

class QLabel;
class QPushButton;

namespace bail::ui {

class toss_window : public modal_dialog {
    Q_OBJECT
public:
    explicit toss_window(play_session& session, QWidget* parent = nullptr);

    // Heads (0) or Tails (1): the toss by a person; which one does not matter.
    void Command1_Click(int index);
    // Bat: the side named in Label2 bats first.
    void Command2_Click();
    // Bowl: the side named in Label2 bowls first.
    void Command3_Click();

    // The computer's toss against a person captaining the second-listed
    // side: the coin falls before the window opens.
    void prepare_computer_toss();
    // Between two computer sides: Bat and Bowl state the first-listed side's
    // choice.
    void prepare_for_computers();

    QLabel* Label1;
    std::array<QPushButton*, 2> Command1{};  // "Heads", "Tails"
    QPushButton* Command2;                   // "Bat"
    QPushButton* Command3;                   // "Bowl"
    QLabel* Label2;                          // never shown: the side Bat and Bowl speak for
    QLabel* Label3;                          // never shown: the other side
    QLabel* Image1;

private:
    void show_choice(const engine::toss_view& view);
    void choose(bool bat);

    play_session& session_;
    engine::listed_side chooser_ = engine::listed_side::first;
};

}  // namespace bail::ui
