// The scorecard of the innings in play (`scorecard`) and of the first
// innings (`first_innings_scorecard`). Both read the match state when they
// open and change nothing. `scorecard` is the hub of the match's statistics: bowling
// figures, partnerships, the two graphs, the first innings' card, the batsman
// details and the three ways of saving (each connected when its window
// exists). It is shown at the end of each innings with no owner.
//
// Object names besides the card's (card_rows.h): in `scorecard` the
// "Statistics" buttons "bowling_figures_button", "partnerships_button",
// "runs_per_over_button", "score_comparison_button", then
// "first_innings_button" and the "Save" buttons "save_html_button",
// "save_text_button", "save_ball_by_ball_button"; in `first_innings_scorecard`
// "bowling_figures_button" and "partnerships_button" of the first innings.
#pragma once

#include "core/engine/match_state.h"
#include "core/reports/writers.h"
#include "ui/reports/batsman_details_link.h"
#include "ui/reports/card_rows.h"

class QPushButton;

namespace bail::ui {

class scorecard : public card_window {
    Q_OBJECT
public:
    explicit scorecard(const engine::match_state& state, QWidget* parent = nullptr);

    // What a click on a batsman's name opens (handed on to the first
    // innings' card); none: nothing.
    void set_batsman_details_opener(batsman_details_opener opener) { details_opener_ = std::move(opener); }
    // The colours of the page "As HTML" saves; none: the default colours.
    void set_html_style(reports::html_style style) { html_style_ = std::move(style); }

private:
    void on_bowling_figures();
    void on_first_innings();
    void on_batsman(int position);
    void on_partnerships();
    void on_runs_per_over();
    void on_score_comparison();
    void on_save_html();
    void on_save_text();
    void on_save_ball_by_ball();

    const engine::match_state& state_;
    batsman_details_opener details_opener_;
    reports::html_style html_style_;
};

class first_innings_scorecard : public card_window {
    Q_OBJECT
public:
    explicit first_innings_scorecard(const engine::match_state& state, QWidget* parent = nullptr);

    // What a click on a batsman's name opens (handed on to the first
    // innings' card); none: nothing.
    void set_batsman_details_opener(batsman_details_opener opener) { details_opener_ = std::move(opener); }

private:
    void on_bowling_figures();
    void on_partnerships();
    void on_batsman(int position);

    const engine::match_state& state_;
    batsman_details_opener details_opener_;
};

}  // namespace bail::ui
