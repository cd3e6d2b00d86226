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

    Label1 = plain_label(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(game_font(9, true));
    place(*Label1, 120, 120, 4560, 600);

    auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        place(*b, left, 840, 1455, 375);
        return b;
    };
    // Bat and Bowl sit exactly where Heads and Tails sit.
    Command1[0] = button("Command1_0", "Heads", 720);
    Command1[1] = button("Command1_1", "Tails", 2640);
    Command2 = button("Command2", "Bat", 720);
    Command3 = button("Command3", "Bowl", 2640);
    Command2->hide();
    Command3->hide();

    Label2 = plain_label(this);
    Label2->setObjectName("Label2");
    Label2->hide();
    Label3 = plain_label(this);
    Label3->setObjectName("Label3");
    Label3->hide();

    Image1 = make_banner(*this, 1260, 1440);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Load: the first-listed side calls.
    Label1->setText(from_cp1252(engine::toss_call_prompt(session_.state.batting_team_name)));
}

void toss_window::show_choice(const engine::toss_view& view) {
    const auto& s = session_.state;
    chooser_ = view.chooser;
    const bool first = chooser_ == engine::listed_side::first;
    Label1->setText(from_cp1252(view.message));
    Label2->setText(from_cp1252(first ? s.batting_team_name : s.bowling_team_name));
    Label3->setText(from_cp1252(first ? s.bowling_team_name : s.batting_team_name));
    Command2->setEnabled(view.bat_enabled);
    Command3->setEnabled(view.bowl_enabled);
    Command1[0]->hide();
    Command1[1]->hide();
    Command2->show();
    Command3->show();
}

void toss_window::Command1_Click(int) {
    const auto& s = session_.state;
    show_choice(engine::draw_person_toss(session_.random, s.batting_team_name, s.bowling_team_name, s.bowling_cpu));
}

void toss_window::prepare_computer_toss() {
    // The computer captain's toss; the person's side (listed second) presses.
    const engine::toss_setup t = engine::cpu_toss(session_.state, session_.random);
    engine::toss_view view;
    view.message = t.label1;
    view.chooser = engine::listed_side::second;
    view.bat_enabled = t.bat_enabled;
    view.bowl_enabled = t.bowl_enabled;
    show_choice(view);
}

void toss_window::prepare_for_computers() {
    engine::toss_view view;
    view.chooser = engine::listed_side::first;
    show_choice(view);
}

void toss_window::choose(bool bat) {
    const bool exchange = engine::second_bats_first(chooser_, bat);
    if (status s = engine::apply_toss(session_.state, session_.game.teams_folder, exchange); !s)
        show_message(this, from_cp1252(s.message()), "Error");
    accept();
}

void toss_window::Command2_Click() { choose(true); }
void toss_window::Command3_Click() { choose(false); }

}  // namespace bail::ui
