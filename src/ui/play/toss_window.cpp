/*
 * Runs the toss in one window, in two stages: Heads and Tails come first, and Bat and Bowl then
 * take their places. A person's call goes to engine::draw_person_toss, while prepare_computer_toss
 * draws the computer's toss before the window opens. Either way, show_choice records which side
 * chooses, sets the message and which of Bat and Bowl can be pressed, and swaps the buttons.
 * on_choice works out from the choice whether the sides exchange, applies that to the match state
 * and files, and accepts only when it succeeded.
 */
#include "ui/play/toss_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/engine/captain.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {

toss_window::toss_window(play_session& session, QWidget* parent)
    : modal_dialog(close_policy::must_choose, parent), session_(session) {
    setObjectName("toss_window");
    setWindowTitle("Toss");
    setFont(game_font(8));
    set_client_size(*this, 4800, 2400);

    prompt_label_ = plain_label(this);
    prompt_label_->setObjectName("prompt_label");
    prompt_label_->setWordWrap(true);
    prompt_label_->setAlignment(Qt::AlignCenter);
    prompt_label_->setFont(game_font(9, true));
    place(*prompt_label_, 120, 120, 4560, 600);

    // All four buttons share one size and one row at 840; only their left edge differs.
    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        place(*b, left, 840, 1455, 375);
        return b;
    };
    // Bat and Bowl sit exactly where Heads and Tails sit.
    heads_button_ = button("heads_button", "Heads", 720);
    tails_button_ = button("tails_button", "Tails", 2640);
    bat_button_ = button("bat_button", "Bat", 720);
    bowl_button_ = button("bowl_button", "Bowl", 2640);
    // Bat and Bowl stay hidden until show_choice swaps them in.
    bat_button_->hide();
    bowl_button_->hide();

    make_banner(*this, 1260, 1440);

    connect(heads_button_, &QPushButton::clicked, this, [this] { on_call(); });
    connect(tails_button_, &QPushButton::clicked, this, [this] { on_call(); });
    connect(bat_button_, &QPushButton::clicked, this, [this] { on_choice(true); });
    connect(bowl_button_, &QPushButton::clicked, this, [this] { on_choice(false); });

    // The first-listed side calls.
    prompt_label_->setText(from_cp1252(engine::toss_call_prompt(session_.state.batting_team_name)));
}

void toss_window::show_choice(const engine::toss_view& view) {
    chooser_ = view.chooser;
    prompt_label_->setText(from_cp1252(view.message));
    // A disabled button leaves the person only the choice the toss allows.
    bat_button_->setEnabled(view.bat_enabled);
    bowl_button_->setEnabled(view.bowl_enabled);
    heads_button_->hide();
    tails_button_->hide();
    bat_button_->show();
    bowl_button_->show();
}

void toss_window::on_call() {
    const auto& s = session_.state;
    show_choice(engine::draw_person_toss(session_.random, s.batting_team_name, s.bowling_team_name, s.bowling_cpu));
}

void toss_window::prepare_computer_toss() {
    // The computer captain's toss; the person's side (listed second) presses.
    const engine::toss_setup t = engine::cpu_toss(session_.state, session_.random);
    engine::toss_view view;
    view.message = t.message;
    view.chooser = engine::listed_side::second;
    view.bat_enabled = t.bat_enabled;
    view.bowl_enabled = t.bowl_enabled;
    show_choice(view);
}

void toss_window::on_choice(bool bat) {
    // exchange is true when, given which side is choosing and whether it chose to bat, the
    // second-listed side ends up batting first.
    const bool exchange = engine::second_bats_first(chooser_, bat);
    if (status s = engine::apply_toss(session_.state, session_.game.teams_folder, exchange); !s) {
        show_message(this, from_cp1252(s.message()), "Error");
        // On failure the window closes through reject and settled_ stays false, so the caller can
        // tell that the toss did not take effect.
        reject();
        return;
    }
    // settled_ is set before accept, so a caller reading settled() once the dialog returns sees
    // true.
    settled_ = true;
    accept();
}

}  // namespace bail::ui
