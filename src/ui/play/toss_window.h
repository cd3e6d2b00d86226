// The toss window "Toss": the first-listed side calls Heads or Tails, the
// winner chooses Bat or Bowl (the computer chooses for itself and leaves a
// person only the button that agrees). Bat and Bowl leave the side batting
// first in team1r.txt, `batting_team_name` and `batting_cpu`. The toss is
// decided by side, so a team may play itself. It cannot be closed other
// than by Bat or Bowl. When the match files cannot be exchanged the window
// says why and closes unsettled, and the match does not start.
#pragma once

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

    // The computer's toss against a person captaining the second-listed
    // side: the coin falls before the window opens.
    void prepare_computer_toss();

    // Bat or Bowl has left the side batting first in team1r.txt and the
    // match state; false before, and after an exchange that failed.
    bool settled() const { return settled_; }

private:
    // Heads or Tails: the toss by a person; which one does not matter.
    void on_call();
    // Bat or Bowl: the side that chooses bats (true) or bowls first.
    void on_choice(bool bat);
    void show_choice(const engine::toss_view& view);

    play_session& session_;
    // The side Bat and Bowl speak for.
    engine::listed_side chooser_ = engine::listed_side::first;
    bool settled_ = false;

    QLabel* prompt_label_;
    QPushButton* heads_button_;
    QPushButton* tails_button_;
    QPushButton* bat_button_;
    QPushButton* bowl_button_;
};

}  // namespace bail::ui
