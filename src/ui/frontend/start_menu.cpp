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

// The panels: Picture2, then Picture1(0) to Picture1(3). All stand 960 twips
// from the left, 2775 wide, with their bottom edge at 8055.
struct panel_spec {
    const char* name;
    int top;
    int height;
};
constexpr std::array<panel_spec, 5> panels{{
    {"Picture2", 6360, 1695},
    {"Picture1_0", 6840, 1215},  // "Start Game"
    {"Picture1_1", 7080, 975},   // "Other Records"
    {"Picture1_2", 5400, 2655},  // "Batting Stats"
    {"Picture1_3", 6600, 1455},  // "Bowling Stats"
}};

// The 33 items: Label1 to Label29, then back1 to back4, with their panel
// (index into `panels`) and row on it (from 1).
struct item_layout {
    const char* name;
    const char* caption;
    int panel;
    int row;
};
constexpr std::array<item_layout, 33> items{{
    {"Label1", "Start Game", 0, 1},
    {"Label2", "Batting Stats", 0, 2},
    {"Label3", "Bowling Stats", 0, 3},
    {"Label4", "Other Records", 0, 4},
    {"Label5", "Configurations", 0, 5},
    {"Label6", "Credits", 0, 6},
    {"Label7", "Exit", 0, 7},
    {"Label8", "New Match", 1, 1},
    {"Label9", "New Series", 1, 2},
    {"Label10", "Tri Series", 1, 3},
    {"Label11", "World Cup", 1, 4},
    {"Label12", "All Batting Stats", 3, 1},
    {"Label13", "Highest Totals", 3, 2},
    {"Label14", "Lowest Totals", 3, 3},
    {"Label15", "Highest Individual Scores", 3, 4},
    {"Label16", "Most Runs Scored", 3, 5},
    {"Label17", "Highest Averages", 3, 6},
    {"Label18", "% Innings 50 or More", 3, 7},
    {"Label19", "Top Century Makers", 3, 8},
    {"Label20", "Highest Strike Rates", 3, 9},
    {"Label21", "Record Partnerships", 3, 10},
    {"Label22", "All Bowling Stats", 4, 1},
    {"Label23", "Most Wickets", 4, 2},
    {"Label24", "Best Bowling Averages", 4, 3},
    {"Label25", "Best Economy Rates", 4, 4},
    {"Label26", "Best Bowling Analysis", 4, 5},
    {"Label27", "Player Profiles", 2, 1},
    {"Label28", "Team Records", 2, 2},
    {"Label29", "World Rankings", 2, 3},
    {"back1", "<<Back", 1, 5},
    {"back2", "<<Back", 2, 4},
    {"back3", "<<Back", 3, 11},
    {"back4", "<<Back", 4, 6},
}};

constexpr int unchanged = -1;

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
    set_highlighted(false);
}

void menu_item::set_highlighted(bool on) {
    highlighted_ = on;
    setAutoFillBackground(on);
    update();
}

void menu_item::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void menu_item::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void menu_item::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

// --- start_menu ---------------------------------------------------------------

start_menu::start_menu(settings::game_settings& game, std::int16_t& record_mode, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game), record_mode_(record_mode) {
    setObjectName("start_menu");
    setWindowTitle("Bailmoor");
    setWindowIcon(app_icon());
    set_client_size(*this, 12000, 9000);
    setMouseTracking(true);
    end_program = [] { QCoreApplication::quit(); };

    Image1 = make_banner(*this, 0, 0);
    Image1->hide();

    std::array<QWidget*, 5> panel_widgets{};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* panel = new QWidget(this);
        panel->setObjectName(panels[i].name);
        place(*panel, 960, panels[i].top, 2775, panels[i].height);
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, panel_colour);
        panel->setPalette(pal);
        // Moves over a panel belong to its items, never to the window.
        panel->setAttribute(Qt::WA_NoMousePropagation);
        panel->setVisible(i == 0);
        panel_widgets[i] = panel;
    }
    Picture2 = panel_widgets[0];
    for (int i = 0; i < 4; ++i) Picture1[i] = panel_widgets[i + 1];

    for (std::size_t i = 0; i < items.size(); ++i) {
        const item_layout& layout = items[i];
        auto* item = new menu_item(QString::fromLatin1(layout.caption), panel_widgets[layout.panel]);
        item->setObjectName(layout.name);
        place(*item, 0, 240 * (layout.row - 1), 2775, 255);
        if (i < Label.size()) {
            Label[i] = item;
        } else {
            back[i - Label.size()] = item;
        }
        connect(item, &menu_item::hovered, this, [this, item] { item_MouseMove(*item); });
    }

    // The click handlers, in the order of Label1 .. Label29, back1 .. back4.
    const std::array<void (start_menu::*)(), 33> handlers{
        &start_menu::Label1_Click,  &start_menu::Label2_Click,  &start_menu::Label3_Click,  &start_menu::Label4_Click,
        &start_menu::Label5_Click,  &start_menu::Label6_Click,  &start_menu::Label7_Click,  &start_menu::Label8_Click,
        &start_menu::Label9_Click,  &start_menu::Label10_Click, &start_menu::Label11_Click, &start_menu::Label12_Click,
        &start_menu::Label13_Click, &start_menu::Label14_Click, &start_menu::Label15_Click, &start_menu::Label16_Click,
        &start_menu::Label17_Click, &start_menu::Label18_Click, &start_menu::Label19_Click, &start_menu::Label20_Click,
        &start_menu::Label21_Click, &start_menu::Label22_Click, &start_menu::Label23_Click, &start_menu::Label24_Click,
        &start_menu::Label25_Click, &start_menu::Label26_Click, &start_menu::Label27_Click, &start_menu::Label28_Click,
        &start_menu::Label29_Click, &start_menu::back1_Click,  &start_menu::back2_Click,  &start_menu::back3_Click,
        &start_menu::back4_Click};
    for (std::size_t i = 0; i < items.size(); ++i) {
        menu_item* item = i < Label.size() ? Label[i] : back[i - Label.size()];
        connect(item, &menu_item::clicked, this, handlers[i]);
    }
}

void start_menu::Form_Load() {
    // Whatever opens before the menu is shown opens over it: centre it now,
    // so that those windows stand in the middle of the screen too.
    centre_on_screen(*this);
    const settings::load_result loaded = settings::load_settings(game_);
    if (loaded) return;
    // A database that has gone is named, so that the person knows why the
    // settings are asked for; it is never opened (opening would create it).
    if (loaded.what == settings::load_result::outcome::missing_database)
        show_message(this, from_cp1252(loaded.message), "Error", message_icon::warning);
    // Unreadable or short settings file, or no such database: choose the
    // settings before the menu is shown. The values read so far stay, so the
    // window shows them.
    open_configuration();
}

void start_menu::set_opener(menu_window window, window_opener opener) {
    openers_[static_cast<std::size_t>(window)] = std::move(opener);
}

void start_menu::add_exit_closer(std::function<void()> closer) { exit_closers_.push_back(std::move(closer)); }

QWidget* start_menu::visible_panel() const {
    if (Picture2->isVisibleTo(this)) return Picture2;
    for (QWidget* p : Picture1)
        if (p->isVisibleTo(this)) return p;
    return nullptr;
}

// --- Highlighting ---------------------------------------------------------------

QWidget* start_menu::panel_of(const menu_item& item) const { return item.parentWidget(); }

void start_menu::item_MouseMove(menu_item& item) {
    QWidget* panel = panel_of(item);
    for (menu_item* other : panel->findChildren<menu_item*>(Qt::FindDirectChildrenOnly))
        if (other != &item && other->highlighted()) other->set_highlighted(false);
    if (!item.highlighted()) item.set_highlighted(true);
}

void start_menu::Form_MouseMove() {
    for (menu_item* item : Label)
        if (item->highlighted()) item->set_highlighted(false);
    for (menu_item* item : back)
        if (item->highlighted()) item->set_highlighted(false);
}

void start_menu::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void start_menu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, menu_background());
}

void start_menu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        centre_on_screen(*this);
    }
}

// --- Panels ---------------------------------------------------------------------

void start_menu::show_sub_panel(int index) {
    Picture2->hide();
    Picture1[index]->show();
}

void start_menu::back_to_main(int index) {
    Picture2->show();
    Picture1[index]->hide();
}

// --- Opening windows --------------------------------------------------------------

void start_menu::open_configuration() {
    configuration_window window(game_);
    run_modal(window, this);
}

void start_menu::open_credits() {
    credits_window window(QCoreApplication::applicationDirPath());
    run_modal(window, this);
}

void start_menu::open_window(menu_window window, int mode) {
    run_chain({{window, mode}});
}

void start_menu::run_chain(const std::vector<std::pair<menu_window, int>>& steps) {
    // Without database paths no record or match window can do anything
    // useful: let the player choose a database first.
    if (!game_.has_paths()) {
        open_configuration();
        return;
    }
    for (const auto& [window, mode] : steps) {
        if (mode != unchanged) record_mode_ = static_cast<std::int16_t>(mode);
        if (const window_opener& opener = openers_[static_cast<std::size_t>(window)]) opener(*this);
    }
}

void start_menu::exit_game() {
    for (const auto& closer : exit_closers_) closer();
    if (end_program) end_program();
}

// --- The items ----------------------------------------------------------------------

void start_menu::Label1_Click() { show_sub_panel(0); }
void start_menu::Label2_Click() { show_sub_panel(2); }
void start_menu::Label3_Click() { show_sub_panel(3); }
void start_menu::Label4_Click() { show_sub_panel(1); }
void start_menu::Label5_Click() { open_configuration(); }
void start_menu::Label6_Click() { open_credits(); }
void start_menu::Label7_Click() { exit_game(); }

void start_menu::Label8_Click() { open_window(menu_window::match_setup_window, unchanged); }
void start_menu::Label9_Click() { open_window(menu_window::series_window, unchanged); }
void start_menu::Label10_Click() { open_window(menu_window::tri_series_window, unchanged); }
void start_menu::Label11_Click() { open_window(menu_window::world_cup_window, unchanged); }

void start_menu::Label12_Click() {
    // The strike rates (3) come before the 50-or-more percentages (4) here,
    // unlike the order of the items on the panel.
    run_chain({{menu_window::total_records, 1},
               {menu_window::total_records, 0},
               {menu_window::individual_records, 1},
               {menu_window::career_lists, 2},
               {menu_window::career_lists, 1},
               {menu_window::career_lists, 3},
               {menu_window::career_lists, 4},
               {menu_window::century_makers, unchanged},
               {menu_window::record_partnerships, unchanged}});
}
void start_menu::Label13_Click() { open_window(menu_window::total_records, 1); }
void start_menu::Label14_Click() { open_window(menu_window::total_records, 0); }
void start_menu::Label15_Click() { open_window(menu_window::individual_records, 1); }
void start_menu::Label16_Click() { open_window(menu_window::career_lists, 2); }
void start_menu::Label17_Click() { open_window(menu_window::career_lists, 1); }
void start_menu::Label18_Click() { open_window(menu_window::career_lists, 4); }
void start_menu::Label19_Click() { open_window(menu_window::century_makers, unchanged); }
void start_menu::Label20_Click() { open_window(menu_window::career_lists, 3); }
void start_menu::Label21_Click() { open_window(menu_window::record_partnerships, unchanged); }

void start_menu::Label22_Click() {
    run_chain({{menu_window::career_lists, 5},
               {menu_window::career_lists, 7},
               {menu_window::career_lists, 6},
               {menu_window::individual_records, 0}});
}
void start_menu::Label23_Click() { open_window(menu_window::career_lists, 5); }
void start_menu::Label24_Click() { open_window(menu_window::career_lists, 7); }
void start_menu::Label25_Click() { open_window(menu_window::career_lists, 6); }
void start_menu::Label26_Click() { open_window(menu_window::individual_records, 0); }

void start_menu::Label27_Click() { open_window(menu_window::player_profiles, unchanged); }
void start_menu::Label28_Click() { open_window(menu_window::team_records, unchanged); }
void start_menu::Label29_Click() { open_window(menu_window::world_rankings, unchanged); }

void start_menu::back1_Click() { back_to_main(0); }
void start_menu::back2_Click() { back_to_main(1); }
void start_menu::back3_Click() { back_to_main(2); }
void start_menu::back4_Click() { back_to_main(3); }

}  // namespace bail::ui
