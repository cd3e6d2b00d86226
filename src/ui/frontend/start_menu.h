// The start-up menu `start_menu`: the game's first window, open for the whole
// run. Borderless, 800 x 600, a painted background, five light blue panels
// of text items (the main panel and four sub-panels that replace it), hover
// highlighting, and the leaves that open the game's other windows.
//
// Connecting a window that a later part of the game builds: give the menu an
// opener for it. The opener makes the window, opens it through
// bail::ui::run_modal() with the menu as owner, and returns when it has
// closed. The menu has already stored the item's `record_mode` by then, and
// a chain calls the opener once per step.
//
//     menu.set_opener(menu_window::career_lists, [&](QWidget& owner) {
//         career_lists window(game, record_mode);
//         bail::ui::run_modal(window, &owner);
//     });
//
// Until an opener is set, the item opens nothing. Items that need the
// database open the configuration window instead while no database paths
// exist (the configuration window was closed without OK at the first
// start). Windows that stay loaded while hidden (the match set-up window,
// the team selection, the match screen, ...) register a closer with
// add_exit_closer(); "Exit" calls the closers in the order registered and
// then `end_program`.
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/settings/settings.h"

namespace bail::ui {

// The windows the menu opens that later parts of the game build.
enum class menu_window {
    match_setup_window,     // "New Match"
    series_window,     // "New Series"
    tri_series_window,     // "Tri Series"
    world_cup_window,     // "World Cup"
    player_profiles,       // "Player Profiles"
    team_records,     // "Team Records"
    world_rankings,     // "World Rankings"
    total_records,  // "Highest Totals", "Lowest Totals"
    individual_records,   // "Highest Individual Scores", "Best Bowling Analysis"
    career_lists,     // the career lists
    century_makers,  // "Top Century Makers"
    record_partnerships,    // "Record Partnerships"
};
inline constexpr int menu_window_count = 12;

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
    using window_opener = std::function<void(QWidget& owner)>;

    // `game` and `record_mode` are the game's shared settings and
    // record-list mode; the menu writes them.
    start_menu(settings::game_settings& game, std::int16_t& record_mode, QWidget* parent = nullptr);

    // Reads the settings file and builds the database paths; when that
    // fails, or the file names a database whose teams file does not exist
    // (after a message naming it), opens the configuration window (owner:
    // the menu, centred on the screen). Call once, before the menu is first
    // shown.
    void Form_Load();

    void set_opener(menu_window window, window_opener opener);
    void add_exit_closer(std::function<void()> closer);
    // What "Exit" does last; by default it quits the application.
    std::function<void()> end_program;

    // Controls. Label[k - 1] is `Labelk`, back[k - 1] is `backk`.
    QLabel* Image1;  // the banner, hidden; other windows use banner_picture()
    QWidget* Picture2;
    std::array<QWidget*, 4> Picture1{};
    std::array<menu_item*, 29> Label{};
    std::array<menu_item*, 4> back{};

    // The items' click handlers.
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();
    void Label10_Click();
    void Label11_Click();
    void Label12_Click();
    void Label13_Click();
    void Label14_Click();
    void Label15_Click();
    void Label16_Click();
    void Label17_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();
    void Label25_Click();
    void Label26_Click();
    void Label27_Click();
    void Label28_Click();
    void Label29_Click();
    void back1_Click();
    void back2_Click();
    void back3_Click();
    void back4_Click();

    // The mouse over an item (every item's mouse-move handler: they differ
    // only in the item) and over the window's own background.
    void item_MouseMove(menu_item& item);
    void Form_MouseMove();

    // The panel that is showing: Picture2 or one of Picture1.
    QWidget* visible_panel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void show_sub_panel(int index);
    void back_to_main(int index);
    void open_window(menu_window window, int mode);
    void run_chain(const std::vector<std::pair<menu_window, int>>& steps);
    void open_configuration();
    void open_credits();
    void exit_game();
    QWidget* panel_of(const menu_item& item) const;

    settings::game_settings& game_;
    std::int16_t& record_mode_;
    std::array<window_opener, menu_window_count> openers_;
    std::vector<std::function<void()>> exit_closers_;
    bool centred_ = false;
};

}  // namespace bail::ui
