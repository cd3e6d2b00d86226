// The match screen "Bailmoor - Match": the window on which a match is played,
// one over per press of "Next Over". The bowling side's panel is on the left
// (the bowler of the over and the one at the other end, the bowling-figures
// list, the clock), the score, the ball strip, the buttons, the projections
// and the commentary in the middle, the batting side's panel on the right
// (the two batsmen with their photographs, settled bars and levels, the
// partnership and the last wicket).
//
// The window is the match host: the engine plays the match and calls back
// here for every message, every choice of a person's side (through the
// dialogs batsman_choice, bowler_choice), the batsman details at a fall of wicket, the
// scorecards, the progress of a computer-only match and every redraw. The
// window only draws the engine's state and takes the person's choices.
//
// A match starts it with `play_match_screen`, which loads
// it (the opening bowlers and openers are chosen then) and shows it modally
// when a person captains a side; between two computer sides the load plays
// the whole match behind the progress window and the screen never shows.
#pragma once

#include <QPixmap>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/context.h"
#include "core/engine/match_host.h"
#include "core/engine/match_state.h"
#include "core/reports/writers.h"
#include "ui/common/modal_dialog.h"
#include "ui/play/match_screen_links.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace bail::ui {

class simulation_progress;

// --- Shared by the match screen and its dialogs --------------------------------

// A stored text for a label or a list line: the caught-and-bowled mark
// " c && b " of a dismissal shows with one ampersand; names show as stored.
QString label_text(std::string_view cp1252);
// A whole number for a label.
QString number_label(long long value);

// The row (1 to 11) of a name option of the batsman or bowler dialog that
// `event` double-clicks, or 0 when it is no such double-click.
int double_clicked_row(QObject* watched, QEvent* event, const std::array<QRadioButton*, 12>& rows);

// --- The match screen -------------------------------------------------------------

class match_screen : public modal_dialog, public engine::match_host {
    Q_OBJECT
public:
    // The screen is the host of the match in `state`; `saver` (may be null)
    // saves the finished match; `photo_folder` is the settings' photo folder.
    match_screen(engine::match_state& state, engine::random_source& random, engine::match_saver* saver,
         std::filesystem::path photo_folder, QWidget* parent = nullptr);
    ~match_screen() override;

    // The screen's load: over 1, the team labels, the opening bowlers and
    // openers, the first panels and the clock; between two computer sides
    // also the whole match, behind the progress window.
    void load();

    // The player profile and the program's end the screen and its dialogs
    // reach; none: no profile, and Exit ends at once, saving nothing.
    void set_links(match_screen_links links) { links_ = std::move(links); }
    // The colours of the scorecard's HTML page; none: the default colours.
    void set_html_style(reports::html_style style) { html_style_ = std::move(style); }

    // The match host.
    void announce(const std::string& text, const std::string& title) override;
    void show_scorecard(const engine::match_state& state, engine::scorecard_moment moment) override;
    engine::batsman_pick choose_batsman(const engine::match_state& state, const std::string& title) override;
    int choose_bowler(const engine::match_state& state, engine::bowler_dialog dialog,
                      const std::string& title) override;
    void show_fall_of_wicket(const engine::match_state& state, int position) override;
    void refresh(const engine::match_state& state, engine::refresh_point point) override;
    void progress(int call) override;
    void close_match_screen() override;
    void save_failed(const std::string& message) override;
    void save_notice(const std::string& message) override;

    // Redraws every panel from the state.
    void draw();

private:
    // Handlers.
    void on_next_over();
    void on_scorecard();
    void on_change_bowler();
    void on_runs_per_over();
    void on_worm_graph();
    void on_exit();
    void on_lower_batsman_profile();
    void on_higher_batsman_profile();
    void on_bowler_profile();
    void on_other_end_profile();
    void on_batsman_level(int slot);
    void on_bowler_level(int slot);
    void on_over_review();

    // The controls; tests reach them by their object names.
    // Left: the bowling side.
    QLabel* bowling_team_label_;
    QPushButton* bowler_button_;     // the bowler of the over: his profile
    QLabel* bowler_photo_;
    QLabel* bowler_no_photo_;        // "No Pic Available"
    std::array<QLabel*, 4> bowler_figure_captions_{};  // "O", "M", "R", "W"
    std::array<QLabel*, 4> bowler_figures_{};          // overs, maidens, runs, wickets
    QPushButton* other_end_button_;  // the bowler at the other end: his profile
    QLabel* other_end_figures_label_;
    std::array<QPushButton*, 2> bowler_level_buttons_{};  // bowling now, at the other end
    QLabel* figures_heading_;                             // "Bowling Figures"
    std::array<QLabel*, 11> figure_names_{};              // short names (an eleventh bowler gets a row)
    std::array<QLabel*, 11> figure_values_{};
    QLabel* clock_caption_;  // "Time"
    QLabel* clock_label_;
    // Middle: the score box, the chase's lines, the ball strip, the buttons,
    // the projections and the commentary.
    QLabel* team_abbreviation_label_;
    QLabel* score_label_;  // runs/wickets
    QLabel* overs_label_;
    QLabel* run_rate_caption_;  // "RR :"
    QLabel* run_rate_label_;
    QLabel* last_five_caption_;  // "Last 5 :"
    QLabel* last_five_label_;
    QFrame* first_innings_frame_;
    std::array<QLabel*, 3> first_innings_summary_labels_{};
    QFrame* target_frame_;
    QLabel* target_caption_;  // "Target"
    QLabel* target_label_;
    QLabel* initial_rate_caption_;  // "Initial RR"
    QLabel* initial_rate_label_;
    QLabel* strip_bowler_caption_;  // "Bowler:"
    QLabel* strip_bowler_label_;
    std::array<QLabel*, 6> ball_box_labels_{};
    QScrollBar* over_review_bar_;
    QPushButton* next_over_button_;
    QPushButton *scorecard_button_, *change_bowler_button_, *runs_per_over_button_, *worm_graph_button_, *exit_button_;
    QLabel* bowler_of_over_label_;
    QLabel* projection_heading_;
    std::array<QLabel*, 5> projection_captions_{};
    std::array<QLabel*, 5> projection_values_{};
    QListWidget* commentary_list_;
    // Right: the batting side, the lower batting position first.
    QLabel* batting_team_label_;
    QPushButton *lower_batsman_button_, *higher_batsman_button_;  // their profiles
    std::array<QLabel*, 2> batsman_photos_{};
    std::array<QLabel*, 2> batsman_no_photos_{};  // "No Pic Available"
    // "Runs", "Balls", "4's", "6's" of each batsman, and their values.
    std::array<std::array<QLabel*, 4>, 2> batsman_figure_captions_{};
    std::array<std::array<QLabel*, 4>, 2> batsman_figures_{};
    std::array<QPushButton*, 2> batsman_level_buttons_{};
    std::array<QFrame*, 2> settled_bars_{};
    QLabel* partnership_caption_;  // "Partnership :"
    QLabel* partnership_label_;
    QLabel* last_wicket_heading_;  // "Last Wicket"
    QLabel* last_wicket_label_;
    QFrame* chase_frame_;
    QLabel *chase_after_label_, *chase_now_label_, *chase_then_label_;

    // The controls, one builder per panel, in the order build() calls them
    // (which is the order the controls lie over one another).
    void build();
    void build_bowling_side();
    void build_bowling_figures();
    void build_clock();
    QFrame* build_score_box();
    void build_first_innings_lines();
    void build_ball_strip();
    void build_buttons();
    void build_projections();
    void build_commentary();
    void build_batting_side();
    void build_partnership();
    void build_chase();
    void connect_controls();
    void draw_batsmen();
    void draw_bowlers();
    void draw_figures();
    void draw_projections();
    void draw_commentary();
    void draw_strip_from_boxes();
    void show_photo(QLabel& image, QLabel& placeholder, const std::string& name);
    // Owner of a dialog the engine asks for: none for the opening choices
    // of the second innings, the screen otherwise.
    QWidget* dialog_owner(const engine::match_state& state) const;
    // The scorecard of `state`, modal with `owner`.
    void open_scorecard(const engine::match_state& state, QWidget* owner);

    engine::match_context ctx_;
    match_screen_links links_;
    reports::html_style html_style_;
    std::filesystem::path photo_folder_;
    bool draws_ = false;        // a person captains a side: the screen draws
    bool closed_ = false;       // the match has ended and the screen is closing
    bool reviewing_ = false;    // the strip shows an over chosen on the scroll bar
    std::size_t commentary_drawn_ = 0;
    std::map<std::string, QPixmap> photo_cache_;  // by player name; null: none
    std::unique_ptr<simulation_progress> progress_;
};

// Loads the match screen for the match set up in `ctx.state` (the elevens
// loaded, the toss done) and plays the match: with a person captaining a
// side the screen is shown modally with `owner` and returns at the end of
// the match; between two computer sides its load plays the match behind the
// progress window and the screen is never shown.
void play_match_screen(engine::match_state& state, engine::random_source& random, engine::match_saver* saver,
                       const std::filesystem::path& photo_folder, QWidget* owner,
                       const match_screen_links& links = {}, const reports::html_style& html_style = {});

}  // namespace bail::ui
