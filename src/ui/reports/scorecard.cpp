/*
 * Builds the two scorecard windows on top of card_window. Each adds its own framed statistics
 * buttons, connects every batsman button and report button to a slot, and fills the card once from
 * the engine's view of the match state. The slots only pass the stored state_ reference on to
 * report functions, so the match state must outlive the window. scorecard can also open a
 * first_innings_scorecard modally, and it passes on its batsman details opener so that name clicks
 * behave the same on both cards.
 */
#include "ui/reports/scorecard.h"

#include <QGroupBox>
#include <QPushButton>

#include "core/engine/scorecard_view.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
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

    QGroupBox* statistics = make_frame("statistics_frame", "Statistics", 960, 4);
    QPushButton* bowling_figures = frame_button(statistics, "bowling_figures_button", "Bowling Figures", 0);
    QPushButton* partnerships = frame_button(statistics, "partnerships_button", "Partnerships", 1);
    QPushButton* runs_per_over = frame_button(statistics, "runs_per_over_button", "Runs Per Over Graph", 2);
    QPushButton* score_comparison = frame_button(statistics, "score_comparison_button", "Score Comparison Graph", 3);
    auto* first_innings = new QPushButton("1st Innings", this);
    first_innings->setObjectName("first_innings_button");
    place(*first_innings, side_left, 3180, side_width, 375);
    QGroupBox* save = make_frame("save_frame", "Save", 3720, 3);
    QPushButton* save_html = frame_button(save, "save_html_button", "As HTML", 0);
    QPushButton* save_text = frame_button(save, "save_text_button", "As Text", 1);
    QPushButton* save_ball_by_ball = frame_button(save, "save_ball_by_ball_button", "Ball by Ball", 2);

    for (int i = 1; i <= engine::players_per_side; ++i)
        connect(batsman_button(i), &QPushButton::clicked, this, [this, i] { on_batsman(i); });
    connect(bowling_figures, &QPushButton::clicked, this, &scorecard::on_bowling_figures);
    connect(first_innings, &QPushButton::clicked, this, &scorecard::on_first_innings);
    connect(partnerships, &QPushButton::clicked, this, &scorecard::on_partnerships);
    connect(runs_per_over, &QPushButton::clicked, this, &scorecard::on_runs_per_over);
    connect(score_comparison, &QPushButton::clicked, this, &scorecard::on_score_comparison);
    connect(save_html, &QPushButton::clicked, this, &scorecard::on_save_html);
    connect(save_text, &QPushButton::clicked, this, &scorecard::on_save_text);
    connect(save_ball_by_ball, &QPushButton::clicked, this, &scorecard::on_save_ball_by_ball);

    // The texts are computed once, when the window is built, so a later change to the match state
    // is not reflected on this card.
    const engine::scorecard_texts t = engine::scorecard_view(state_);
    fill(t);
    // The first innings button is enabled only when the view says there is a first innings card to
    // show.
    first_innings->setEnabled(t.first_innings_button);
}

void scorecard::on_first_innings() {
    // A new first innings card is built for each click, and the current opener is copied into it;
    // an opener set afterwards does not reach a card that is already open.
    first_innings_scorecard first(state_);
    first.set_batsman_details_opener(details_opener_);
    run_modal(first, this);
}

void scorecard::on_bowling_figures() { show_bowling_card(this, state_); }
void scorecard::on_partnerships() { show_partnerships(this, state_); }
void scorecard::on_runs_per_over() { show_runs_per_over(this, state_); }
// The worm graph's owner is the match screen, not the scorecard.
void scorecard::on_score_comparison() { show_worm_graph(state_); }
// html_style_ holds a default-constructed style unless set_html_style was called before the click.
void scorecard::on_save_html() { save_html_scorecard(this, state_, html_style_); }
void scorecard::on_save_text() { save_text_scorecard(this, state_); }
void scorecard::on_save_ball_by_ball() { save_ball_by_ball(this, state_); }

// The details come from the innings in play, whereas first_innings_scorecard asks for the first
// innings' details for the same position.
void scorecard::on_batsman(int position) { open_batsman_details(details_opener_, engine::scorecard_details(state_, position), this); }

first_innings_scorecard::first_innings_scorecard(const engine::match_state& state, QWidget* parent) : card_window(parent), state_(state) {
    setObjectName("first_innings_scorecard");
    setWindowTitle("Scorecard");
    QGroupBox* statistics = make_frame("statistics_frame", "Statistics", 960, 2);
    QPushButton* bowling_figures =
        frame_button(statistics, "bowling_figures_button", "1st Innings Bowling Figures", 0);
    QPushButton* partnerships = frame_button(statistics, "partnerships_button", "1st Innings Partnerships", 1);
    for (int i = 1; i <= engine::players_per_side; ++i)
        connect(batsman_button(i), &QPushButton::clicked, this, [this, i] { on_batsman(i); });
    connect(bowling_figures, &QPushButton::clicked, this, &first_innings_scorecard::on_bowling_figures);
    connect(partnerships, &QPushButton::clicked, this, &first_innings_scorecard::on_partnerships);

    // This card has no first innings button, so the view is passed straight to fill.
    fill(engine::first_innings_view(state_));
}

void first_innings_scorecard::on_bowling_figures() { show_first_innings_bowling_card(this, state_); }
void first_innings_scorecard::on_partnerships() { show_first_innings_partnerships(this, state_); }

void first_innings_scorecard::on_batsman(int position) {
    open_batsman_details(details_opener_, engine::first_innings_details(state_, position), this);
}

}  // namespace bail::ui
