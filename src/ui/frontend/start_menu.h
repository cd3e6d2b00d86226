// The start-up menu `start_menu`: the game's first window, open for the whole
// run. Borderless, 800 x 600, a painted background, five light blue panels
// of text items (the main panel and four sub-panels that replace it), hover
// highlighting, and the leaves that open the game's other windows.
//
// Connecting a window the menu opens: give the menu an opener for it
// (connect_menu_windows() in ui/game/game_session.h gives every one). The
// opener makes the window, opens it through bail::ui::run_modal() with the
// menu as owner, and returns when it has closed: true, or false when the
// window could not be opened at all (a record window whose file could not be
// read, after its one message). The record windows that show one of several
// lists get the list the item chose; the "All ..." items call the openers
// once per step, and stop at the first step whose opener returns false.
//
//     menu.set_career_opener([&](QWidget& owner, records::career_list list) {
//         career_lists window(game, list);
//         return bail::ui::open_record_window(window, &owner);
//     });
//
// Until an opener is set, the item opens nothing. Items that need the
// database open the configuration window instead while no database paths
// exist (the configuration window was closed without OK at the first
// start). The windows that stay loaded while hidden between uses, the
// match set-up window and the world cup window, each get a closer through
// add_exit_closer(), also from connect_menu_windows(); "Exit" calls the
// closers in the order registered and then `end_program`.
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <variant>
#include <vector>

#include "core/records/leaderboards.h"
#include "core/records/record_lists.h"
#include "core/settings/settings.h"

namespace bail::ui {

// The windows the menu opens through an opener, apart from the record
// windows that show one of several lists.
enum class menu_window {
    match_setup_window,   // "New Match"
    series_window,        // "New Series"
    tri_series_window,    // "Tri Series"
    world_cup_window,     // "World Cup"
    player_profiles,      // "Player Profiles"
    team_records,         // "Team Records"
    world_rankings,       // "World Rankings"
    century_makers,       // "Top Century Makers"
    record_partnerships,  // "Record Partnerships"
};
inline constexpr int menu_window_count = 9;

// One step of what a leaf opens: a window, or a record window with the list
// it is to show (total_records, individual_records, career_lists).
using menu_target =
    std::variant<menu_window, records::totals_list, records::individual_list, records::career_list>;

// The panels, the main one first.
enum class menu_panel { main, start_game, other_records, batting_stats, bowling_stats };
inline constexpr int menu_panel_count = 5;

// The items, panel by panel; each sub-panel ends with its "<<Back" item.
enum class menu_entry {
    // The main panel.
    start_game, batting_stats, bowling_stats, other_records, configurations, credits, exit,
    // "Start Game".
    new_match, new_series, tri_series, world_cup,
    // "Batting Stats".
    all_batting_stats, highest_totals, lowest_totals, highest_individual_scores, most_runs_scored,
    highest_averages, fifty_plus_innings, top_century_makers, highest_strike_rates, record_partnerships,
    // "Bowling Stats".
    all_bowling_stats, most_wickets, best_bowling_averages, best_economy_rates, best_bowling_analysis,
    // "Other Records".
    player_profiles, team_records, world_rankings,
    // "<<Back" on the four sub-panels.
    start_game_back, other_records_back, batting_stats_back, bowling_stats_back,
};
inline constexpr int menu_entry_count = 33;

// One text item of a panel: transparent at rest, painted in its highlight
// colour while highlighted.
class menu_item : public QLabel {
    Q_OBJECT
public:
    menu_item(const QString& caption, QWidget* panel);

    bool highlighted() const { return highlighted_; }
    void set_highlighted(bool on);

signals:
    void clicked();
    void hovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool highlighted_ = false;
    bool pressed_ = false;
};

class start_menu : public QWidget {
    Q_OBJECT
public:
    // Each returns whether its window was opened.
    using window_opener = std::function<bool(QWidget& owner)>;
    template <class List>
    using list_opener = std::function<bool(QWidget& owner, List list)>;

    // `game` is the game's shared settings; the menu writes them.
    explicit start_menu(settings::game_settings& game, QWidget* parent = nullptr);

    // Reads the settings file and builds the database paths; when that
    // fails, or the file names a database whose teams file does not exist
    // (after a message naming it), opens the configuration window (owner:
    // the menu, centred on the screen). Call once, before the menu is first
    // shown.
    void load_settings();

    void set_opener(menu_window window, window_opener opener);
    void set_totals_opener(list_opener<records::totals_list> opener);
    void set_individual_opener(list_opener<records::individual_list> opener);
    void set_career_opener(list_opener<records::career_list> opener);
    void add_exit_closer(std::function<void()> closer);
    // What "Exit" does last; by default it quits the application.
    void set_end_program(std::function<void()> end) { end_program_ = std::move(end); }

    // Does what a click on the item does.
    void choose(menu_entry entry);

    menu_item* item(menu_entry entry) const { return items_[static_cast<std::size_t>(entry)]; }
    QWidget* panel(menu_panel which) const { return panels_[static_cast<std::size_t>(which)]; }
    // The banner, hidden; other windows use banner_picture().
    QLabel* banner() const { return banner_; }
    // The panel that is showing.
    QWidget* visible_panel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void on_item_hovered(menu_item& item);
    void clear_highlights();
    void show_sub_panel(menu_panel which);
    void back_to_main(menu_panel from);
    void open_in_order(const std::vector<menu_target>& steps);
    bool open(const menu_target& target);
    void open_configuration();
    void open_credits();
    void exit_game();

    settings::game_settings& game_;
    QLabel* banner_ = nullptr;
    std::array<QWidget*, menu_panel_count> panels_{};
    std::array<menu_item*, menu_entry_count> items_{};
    std::array<window_opener, menu_window_count> openers_;
    list_opener<records::totals_list> totals_opener_;
    list_opener<records::individual_list> individual_opener_;
    list_opener<records::career_list> career_opener_;
    std::vector<std::function<void()>> exit_closers_;
    std::function<void()> end_program_;
    bool centred_ = false;
};

}  // namespace bail::ui
