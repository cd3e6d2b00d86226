#include "ui/reports/scorecard.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/engine/scorecard_view.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/reports/bowling_cards.h"
#include "ui/reports/batsman_details_link.h"
#include "ui/reports/runs_per_over_graph.h"
#include "ui/reports/partnerships.h"
#include "ui/reports/report_saving.h"
#include "ui/reports/worm_graph.h"

namespace bail::ui {

scorecard::scorecard(const engine::match_state& state, QWidget* parent) : card_window(parent), state_(state) {
    setObjectName("scorecard");
    setWindowTitle("Scorecard");
    Label10 = make_heading("Label10");

    Frame1 = make_frame("Frame1", "Statistics", 960, 4);
    Command2 = frame_button(Frame1, "Command2", "Bowling Figures", 0);
    Command5 = frame_button(Frame1, "Command5", "Partnerships", 1);
    Command6 = frame_button(Frame1, "Command6", "Runs Per Over Graph", 2);
    Command10 = frame_button(Frame1, "Command10", "Score Comparison Graph", 3);
    Command3 = new QPushButton("1st Innings", this);
    Command3->setObjectName("Command3");
    place(*Command3, side_left, 3180, side_width, 375);
    Command3->setEnabled(false);
    Frame2 = make_frame("Frame2", "Save", 3720, 3);
    Command7 = frame_button(Frame2, "Command7", "As HTML", 0);
    Command8 = frame_button(Frame2, "Command8", "As Text", 1);
    Command9 = frame_button(Frame2, "Command9", "Ball by Ball", 2);

    for (int i = 1; i <= engine::players_per_side; ++i) {
        Label1[i] = plain_label(this);
        Label1[i]->setObjectName("Label1_" + QString::number(i));
        Label1[i]->hide();
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });

    // Load.
    const engine::scorecard_texts t = engine::scorecard_view(state_);
    fill(t, Label10);
    for (int i = 1; i <= engine::players_per_side; ++i)
        Label1[i]->setText(from_cp1252(t.rows[static_cast<std::size_t>(i - 1)].name));
    Command3->setEnabled(t.first_innings_button);
}

void scorecard::Command3_Click() {
    scorecard2 first(state_);
    first.set_batsman_details_opener(details_opener_);
    run_modal(first, this);
}

void scorecard::Command2_Click() { show_bowling_card(this, state_); }
void scorecard::Command5_Click() { show_partnerships(this, state_); }
void scorecard::Command6_Click() { show_runs_per_over(this, state_); }
void scorecard::Command10_Click() { show_worm_graph(state_); }
void scorecard::Command7_Click() { save_html_scorecard(this, state_); }
void scorecard::Command8_Click() { save_text_scorecard(this, state_); }
void scorecard::Command9_Click() { save_ball_by_ball(this, state_); }

void scorecard::Command4_Click(int index) { open_batsman_details(details_opener_, engine::scorecard_details(state_, index), this); }

scorecard2::scorecard2(const engine::match_state& state, QWidget* parent) : card_window(parent), state_(state) {
    setObjectName("scorecard2");
    setWindowTitle("Scorecard");
    Label1 = make_heading("Label1");
    Frame1 = make_frame("Frame1", "Statistics", 960, 2);
    Command2 = frame_button(Frame1, "Command2", "1st Innings Bowling Figures", 0);
    Command3 = frame_button(Frame1, "Command3", "1st Innings Partnerships", 1);
    for (int i = 1; i <= engine::players_per_side; ++i)
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    fill(engine::first_innings_view(state_), Label1);
}

void scorecard2::Command2_Click() { show_first_innings_bowling_card(this, state_); }
void scorecard2::Command3_Click() { show_first_innings_partnerships(this, state_); }

void scorecard2::Command4_Click(int index) {
    open_batsman_details(details_opener_, engine::first_innings_details(state_, index), this);
}

}  // namespace bail::ui
