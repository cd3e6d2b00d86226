/*
 * Builds the frameless main menu: five coloured panels, each holding menu_item labels taken from
 * the panel and item tables, with only one panel shown at a time. Hovering an item highlights it
 * alone on its panel, and moving over the bare window clears all highlights. A click goes to
 * choose, which either swaps panels, opens the configuration or credits window, or exits. For any
 * other item it runs that item's chain of targets through openers that the caller registers with
 * the set_*_opener methods; a target with no opener counts as opened. load_settings centres the
 * menu and, when the settings cannot be used, opens the configuration window before the menu is
 * shown.
 */
#include "ui/frontend/start_menu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/frontend/artwork.h"
#include "ui/frontend/credits_window.h"
#include "ui/frontend/configuration_window.h"

namespace bail::ui {

namespace {

const QColor panel_colour(192, 192, 255);
const QColor item_text_colour(192, 0, 0);
const QColor highlight_colour(255, 192, 192);

// The panels, in the order of menu_panel. All stand 960 twips from the
// left, 2775 wide, with their bottom edge at 8055.
struct panel_spec {
    const char* name;
    int top;
    int height;
};
// Indexed by menu_panel value, so the order must follow that enum. Each top plus height gives
// 8055, e.g. 6360 + 1695.
constexpr std::array<panel_spec, menu_panel_count> panel_specs{{
    {"main_panel", 6360, 1695},
    {"start_game_panel", 6840, 1215},
    {"other_records_panel", 7080, 975},
    {"batting_stats_panel", 5400, 2655},
    {"bowling_stats_panel", 6600, 1455},
}};

// The items, in the order of menu_entry, with their panel and row on it
// (from 1).
struct menu_item_row {
    const char* name;
    const char* caption;
    menu_panel panel;
    int row;
};
// Item i emits choose(static_cast<menu_entry>(i)), so this order must follow menu_entry exactly. A
// row r sits at 240 × (r − 1) on its panel.
constexpr std::array<menu_item_row, menu_entry_count> menu_items{{
    {"start_game_item", "Start Game", menu_panel::main, 1},
    {"batting_stats_item", "Batting Stats", menu_panel::main, 2},
    {"bowling_stats_item", "Bowling Stats", menu_panel::main, 3},
    {"other_records_item", "Other Records", menu_panel::main, 4},
    {"configurations_item", "Configurations", menu_panel::main, 5},
    {"credits_item", "Credits", menu_panel::main, 6},
    {"exit_item", "Exit", menu_panel::main, 7},
    {"new_match_item", "New Match", menu_panel::start_game, 1},
    {"new_series_item", "New Series", menu_panel::start_game, 2},
    {"tri_series_item", "Tri Series", menu_panel::start_game, 3},
    {"world_cup_item", "World Cup", menu_panel::start_game, 4},
    {"all_batting_stats_item", "All Batting Stats", menu_panel::batting_stats, 1},
    {"highest_totals_item", "Highest Totals", menu_panel::batting_stats, 2},
    {"lowest_totals_item", "Lowest Totals", menu_panel::batting_stats, 3},
    {"highest_individual_scores_item", "Highest Individual Scores", menu_panel::batting_stats, 4},
    {"most_runs_scored_item", "Most Runs Scored", menu_panel::batting_stats, 5},
    {"highest_averages_item", "Highest Averages", menu_panel::batting_stats, 6},
    {"fifty_plus_innings_item", "% Innings 50 or More", menu_panel::batting_stats, 7},
    {"top_century_makers_item", "Top Century Makers", menu_panel::batting_stats, 8},
    {"highest_strike_rates_item", "Highest Strike Rates", menu_panel::batting_stats, 9},
    {"record_partnerships_item", "Record Partnerships", menu_panel::batting_stats, 10},
    {"all_bowling_stats_item", "All Bowling Stats", menu_panel::bowling_stats, 1},
    {"most_wickets_item", "Most Wickets", menu_panel::bowling_stats, 2},
    {"best_bowling_averages_item", "Best Bowling Averages", menu_panel::bowling_stats, 3},
    {"best_economy_rates_item", "Best Economy Rates", menu_panel::bowling_stats, 4},
    {"best_bowling_analysis_item", "Best Bowling Analysis", menu_panel::bowling_stats, 5},
    {"player_profiles_item", "Player Profiles", menu_panel::other_records, 1},
    {"team_records_item", "Team Records", menu_panel::other_records, 2},
    {"world_rankings_item", "World Rankings", menu_panel::other_records, 3},
    {"start_game_back_item", "<<Back", menu_panel::start_game, 5},
    {"other_records_back_item", "<<Back", menu_panel::other_records, 4},
    {"batting_stats_back_item", "<<Back", menu_panel::batting_stats, 11},
    {"bowling_stats_back_item", "<<Back", menu_panel::bowling_stats, 6},
}};

// What each leaf opens, in order. The "All ..." items open a chain; in the
// batting chain the strike rates come before the 50-or-more percentages,
// unlike the order of the items on the panel.
struct leaf {
    menu_entry entry;
    std::vector<menu_target> opens;
};
// A function-local static, built on first use. Each entry appears once, and navigation entries are
// handled in choose instead.
const std::vector<leaf>& leaves() {
    using records::career_list;
    using records::individual_list;
    using records::totals_list;
    static const std::vector<leaf> table{
        {menu_entry::new_match, {menu_window::match_setup_window}},
        {menu_entry::new_series, {menu_window::series_window}},
        {menu_entry::tri_series, {menu_window::tri_series_window}},
        {menu_entry::world_cup, {menu_window::world_cup_window}},
        {menu_entry::all_batting_stats,
         {totals_list::highest, totals_list::lowest, individual_list::highest_scores, career_list::most_runs,
          career_list::highest_averages, career_list::highest_strike_rates, career_list::fifty_plus_innings,
          menu_window::century_makers, menu_window::record_partnerships}},
        {menu_entry::highest_totals, {totals_list::highest}},
        {menu_entry::lowest_totals, {totals_list::lowest}},
        {menu_entry::highest_individual_scores, {individual_list::highest_scores}},
        {menu_entry::most_runs_scored, {career_list::most_runs}},
        {menu_entry::highest_averages, {career_list::highest_averages}},
        {menu_entry::fifty_plus_innings, {career_list::fifty_plus_innings}},
        {menu_entry::top_century_makers, {menu_window::century_makers}},
        {menu_entry::highest_strike_rates, {career_list::highest_strike_rates}},
        {menu_entry::record_partnerships, {menu_window::record_partnerships}},
        {menu_entry::all_bowling_stats,
         {career_list::most_wickets, career_list::best_bowling_average, career_list::best_economy,
          individual_list::best_bowling}},
        {menu_entry::most_wickets, {career_list::most_wickets}},
        {menu_entry::best_bowling_averages, {career_list::best_bowling_average}},
        {menu_entry::best_economy_rates, {career_list::best_economy}},
        {menu_entry::best_bowling_analysis, {individual_list::best_bowling}},
        {menu_entry::player_profiles, {menu_window::player_profiles}},
        {menu_entry::team_records, {menu_window::team_records}},
        {menu_entry::world_rankings, {menu_window::world_rankings}},
    };
    return table;
}


}  // namespace

// --- menu_item ----------------------------------------------------------------

menu_item::menu_item(const QString& caption, QWidget* panel) : QLabel(caption, panel) {
    make_plain(*this);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setMouseTracking(true);
    setFont(game_font(9, true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, item_text_colour);
    pal.setColor(QPalette::Window, highlight_colour);
    // The frame is drawn in the text colour of the palette's "dark" roles on
    // some styles; keep it a plain dark line.
    pal.setColor(QPalette::Dark, Qt::black);
    setPalette(pal);
    // Highlighting switches on background filling with the pink Window colour; when it is off the
    // panel colour shows through.
    set_highlighted(false);
}

void menu_item::set_highlighted(bool on) {
    highlighted_ = on;
    setAutoFillBackground(on);
    update();
}

void menu_item::mouseMoveEvent(QMouseEvent* event) {
    // Accepting the move keeps it from reaching the menu window, whose mouseMoveEvent would clear
    // this item's highlight.
    event->accept();
    emit hovered();
}

void menu_item::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void menu_item::mouseReleaseEvent(QMouseEvent* event) {
    // Same rule as a link: a left press on this item and a left release inside it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

// --- start_menu ---------------------------------------------------------------

start_menu::start_menu(settings::game_settings& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
    setObjectName("start_menu");
    setWindowTitle("Bailmoor");
    setWindowIcon(app_icon());
    set_client_size(*this, 12000, 9000);
    setMouseTracking(true);
    // By default exiting quits the application; end_program_ is a member, so it can be replaced.
    end_program_ = [] { QCoreApplication::quit(); };

    banner_ = make_banner(*this, 0, 0);
    banner_->hide();

    for (std::size_t i = 0; i < panel_specs.size(); ++i) {
        auto* panel = new QWidget(this);
        panel->setObjectName(panel_specs[i].name);
        place(*panel, 960, panel_specs[i].top, 2775, panel_specs[i].height);
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, panel_colour);
        panel->setPalette(pal);
        // Moves over a panel belong to its items, never to the window.
        panel->setAttribute(Qt::WA_NoMousePropagation);
        // Only the main panel (index 0) starts visible.
        panel->setVisible(i == 0);
        panels_[i] = panel;
    }

    for (std::size_t i = 0; i < menu_items.size(); ++i) {
        const menu_item_row& item_row = menu_items[i];
        auto* item = new menu_item(QString::fromLatin1(item_row.caption), panel(item_row.panel));
        item->setObjectName(item_row.name);
        // Boxes are 255 tall on a 240 step, so neighbours overlap by 15 and share one border. Row
        // 7 starts at 1440 and ends at 1695, the main panel's height.
        place(*item, 0, 240 * (item_row.row - 1), 2775, 255);
        items_[i] = item;
        connect(item, &menu_item::hovered, this, [this, item] { on_item_hovered(*item); });
        const auto entry = static_cast<menu_entry>(i);
        connect(item, &menu_item::clicked, this, [this, entry] { choose(entry); });
    }
}

void start_menu::load_settings() {
    // Whatever opens before the menu is shown opens over it: centre it now,
    // so that those windows stand in the middle of the screen too.
    centre_on_screen(*this);
    // The result converts to true when the settings loaded and can be used.
    const settings::load_result loaded = settings::load_settings(game_);
    // On success nothing more happens before the menu is shown.
    if (loaded) return;
    // A database that has gone is named, so that the person knows why the
    // settings are asked for; it is never opened (opening would create it).
    if (loaded.what == settings::load_result::outcome::missing_database)
        show_message(this, exact_from_cp1252(loaded.message), "Error", message_icon::warning);
    // Unreadable or short settings file, or no such database: choose the
    // settings before the menu is shown. The values read so far stay, so the
    // window shows them.
    open_configuration();
}

void start_menu::set_opener(menu_window window, window_opener opener) {
    // Indexed by menu_window value; a later call for the same window replaces the earlier opener.
    openers_[static_cast<std::size_t>(window)] = std::move(opener);
}

void start_menu::set_totals_opener(list_opener<records::totals_list> opener) { totals_opener_ = std::move(opener); }

void start_menu::set_individual_opener(list_opener<records::individual_list> opener) {
    individual_opener_ = std::move(opener);
}

void start_menu::set_career_opener(list_opener<records::career_list> opener) { career_opener_ = std::move(opener); }

// Closers run in the order they were added, before the program ends.
void start_menu::add_exit_closer(std::function<void()> closer) { exit_closers_.push_back(std::move(closer)); }

// isVisibleTo checks against the menu itself, so this works before the menu is shown. It returns
// null when no panel is visible.
QWidget* start_menu::visible_panel() const {
    for (QWidget* p : panels_)
        if (p->isVisibleTo(this)) return p;
    return nullptr;
}

// --- Highlighting ---------------------------------------------------------------

void start_menu::on_item_hovered(menu_item& item) {
    // Only items on the hovered item's own panel are cleared, so each panel keeps at most one
    // highlight.
    QWidget* panel = item.parentWidget();
    for (menu_item* other : panel->findChildren<menu_item*>(Qt::FindDirectChildrenOnly))
        if (other != &item && other->highlighted()) other->set_highlighted(false);
    // The setters are called only on a change, which avoids a repaint on every move.
    if (!item.highlighted()) item.set_highlighted(true);
}

void start_menu::clear_highlights() {
    for (menu_item* item : items_)
        if (item->highlighted()) item->set_highlighted(false);
}

void start_menu::mouseMoveEvent(QMouseEvent* event) {
    // Panels stop propagation and items accept their moves, so only moves over bare background
    // arrive here.
    clear_highlights();
    QWidget::mouseMoveEvent(event);
}

void start_menu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, menu_background());
}

void start_menu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centring happens on the first show only; later shows keep wherever the window was moved to.
    if (!centred_) {
        centred_ = true;
        centre_on_screen(*this);
    }
}

// --- Panels ---------------------------------------------------------------------

void start_menu::show_sub_panel(menu_panel which) {
    panel(menu_panel::main)->hide();
    panel(which)->show();
}

void start_menu::back_to_main(menu_panel from) {
    panel(menu_panel::main)->show();
    panel(from)->hide();
}

// --- Opening windows --------------------------------------------------------------

void start_menu::open_configuration() {
    // A new window each time, run modally with the menu as owner; the call returns when it closes.
    configuration_window window(game_);
    run_modal(window, this);
}

void start_menu::open_credits() {
    // The executable's folder is what relative file: addresses resolve against.
    credits_window window(QCoreApplication::applicationDirPath());
    run_modal(window, this);
}

void start_menu::open_in_order(const std::vector<menu_target>& steps) {
    // Without database paths no record or match window can do anything
    // useful: let the player choose a database first.
    if (!game_.has_paths()) {
        // After the configuration window closes, the chain is not resumed; the item has to be
        // chosen again.
        open_configuration();
        return;
    }
    // A chain ends at the first window that could not be opened (its file
    // could not be read): the person has been told why once, and is not
    // told again by each window after it.
    for (const menu_target& step : steps)
        if (!open(step)) return;
}

bool start_menu::open(const menu_target& target) {
    // An empty opener, or a target of no known kind, falls through to true, so the chain carries
    // on past it.
    if (const auto* window = std::get_if<menu_window>(&target)) {
        if (const window_opener& opener = openers_[static_cast<std::size_t>(*window)]) return opener(*this);
    } else if (const auto* totals = std::get_if<records::totals_list>(&target)) {
        if (totals_opener_) return totals_opener_(*this, *totals);
    } else if (const auto* individual = std::get_if<records::individual_list>(&target)) {
        if (individual_opener_) return individual_opener_(*this, *individual);
    } else if (const auto* career = std::get_if<records::career_list>(&target)) {
        if (career_opener_) return career_opener_(*this, *career);
    }
    return true;
}

void start_menu::exit_game() {
    // Every closer runs before end_program_; an empty end_program_ leaves the program running.
    for (const auto& closer : exit_closers_) closer();
    if (end_program_) end_program_();
}

// --- The items ----------------------------------------------------------------------

void start_menu::choose(menu_entry entry) {
    // Panel moves, configuration, credits and exit return here; every other entry falls through to
    // the leaf table.
    switch (entry) {
        case menu_entry::start_game: show_sub_panel(menu_panel::start_game); return;
        case menu_entry::batting_stats: show_sub_panel(menu_panel::batting_stats); return;
        case menu_entry::bowling_stats: show_sub_panel(menu_panel::bowling_stats); return;
        case menu_entry::other_records: show_sub_panel(menu_panel::other_records); return;
        case menu_entry::configurations: open_configuration(); return;
        case menu_entry::credits: open_credits(); return;
        case menu_entry::exit: exit_game(); return;
        case menu_entry::start_game_back: back_to_main(menu_panel::start_game); return;
        case menu_entry::other_records_back: back_to_main(menu_panel::other_records); return;
        case menu_entry::batting_stats_back: back_to_main(menu_panel::batting_stats); return;
        case menu_entry::bowling_stats_back: back_to_main(menu_panel::bowling_stats); return;
        default: break;
    }
    // Each entry appears at most once in the table, so at most one chain runs; an entry not listed
    // does nothing.
    for (const leaf& l : leaves())
        if (l.entry == entry) open_in_order(l.opens);
}

}  // namespace bail::ui
