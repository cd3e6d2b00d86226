// The world cup's tables window and fixtures window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/tournaments/world_cup.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/tournaments/tournament_look.h"
#include "ui/tournaments/world_cup_window.h"

namespace bail::ui {

using namespace bail::tournaments;

// --- world_cup_tables_window ------------------------------------------------------------

namespace {

// Table geometry: the team column, then six figure columns.
constexpr int team_width = 1920;
constexpr int figure_width = 600;
constexpr int nrr_width = 720;
// 1920 + 5 × 600 + 720 = 5640.
constexpr int table_width = team_width + 5 * figure_width + nrr_width;  // 5640
constexpr int row_height = 285;

}  // namespace

world_cup_tables_window::world_cup_tables_window(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("world_cup_tables_window");
    setWindowTitle("World Cup Tables");
    setFont(label_font());
    set_background(*this, light_blue);
    // Two tables side by side, with a 240 margin on each side and 720 between them: 2 × 5640 +
    // 1200 = 12480; group B's left edge is then 12480 − 240 − 5640 = 6600.
    const int width = 2 * table_width + 1200;  // 12480
    set_client_size(*this, width, 7560);

    // The three tables, each a title, a line of headings and a line a team.
    // Their labels are named `<table>_title`, `<table>_<column>_heading` and
    // `<table>_<column>_<row>`, the rows counted from 1.
    struct table_place {
        points_table* table;
        const char* name;
        int left, top, rows;
        const char* title;
    } const tables[] = {
        {&group_a_, "group_a", 240, 120, 5, "Group A Table"},
        {&group_b_, "group_b", width - 240 - table_width, 120, 5, "Group B Table"},
        {&super_six_, "super_six", (width - table_width) / 2, 2280, 6, "Super Six Table"},
    };
    const char* headings[] = {"Played", "Won", "Lost", "Tied", "Points", "NRR"};
    for (const table_place& t : tables) {
        const QString name = t.name;
        t.table->title = make_label(*this, name + "_title", t.title, dark_red, Qt::AlignCenter);
        place(*t.table->title, t.left, t.top, table_width, row_height);
        // Rows are sized before the loop takes references into them, so those references stay
        // valid.
        t.table->rows.resize(static_cast<std::size_t>(t.rows));
        // r runs up to t.rows inclusive: r = 0 is the heading line, and 1 to t.rows are the team
        // lines.
        for (int r = 0; r <= t.rows; ++r) {
            table_line& line = r == 0 ? t.table->headings : t.table->rows[static_cast<std::size_t>(r - 1)];
            const QString row = r == 0 ? QString("heading") : QString::number(r);
            // The heading line is 300 below the title; group A's fifth row stands at 120 + 300 +
            // 285 × 5 = 1845.
            const int top = t.top + 300 + row_height * r;
            // The heading line gets no team label, so its team member keeps its default.
            if (r > 0) {
                line.team = make_label(*this, QString("%1_team_%2").arg(name, row), "",
                                       palette().color(QPalette::WindowText));
                place(*line.team, t.left, top, team_width, row_height);
            }
            int left = t.left + team_width;
            // Column 0 of table_columns is the team, made separately above; c from 1 to 6 gives
            // the figures, with heading text headings[c − 1].
            for (std::size_t c = 1; c < std::size(table_columns); ++c) {
                // Only the sixth figure, NRR, is wider: 720 against 600.
                const int w = c == 6 ? nrr_width : figure_width;
                auto* label = make_label(*this, QString("%1_%2_%3").arg(name, table_column_names[c], row),
                                         r == 0 ? headings[c - 1] : "",
                                         r == 0 ? palette().color(QPalette::WindowText) : blue,
                                         Qt::AlignRight | Qt::AlignVCenter);
                place(*label, left, top, w, row_height);
                // Stores the label in the table_line member that column c names, which is where
                // show_table_row looks for it.
                line.*table_columns[c] = label;
                left += w;
            }
        }
    }
    struct knockout_place {
        const char* name;
        const char* caption;
    } const knockouts[] = {
        {"semi_final_1", "Semi Final 1 :"}, {"semi_final_2", "Semi Final 2 :"}, {"final", "Grand Final :"}};
    for (std::size_t k = 0; k < knockouts_.size(); ++k) {
        // Knock-out lines stand at 4800, 5130 and 5460, below the super six, which ends at 2280 +
        // 300 + 285 × 7 = 4575.
        const int top = 4800 + 330 * static_cast<int>(k);
        const QString name = knockouts[k].name;
        knockouts_[k].caption = make_label(*this, name + "_caption", knockouts[k].caption, dark_red);
        place(*knockouts_[k].caption, 240, top, 1440, row_height);
        knockouts_[k].result = make_label(*this, name + "_result", "", blue);
        // The result label stretches from 1740 to the right margin.
        place(*knockouts_[k].result, 1740, top, width - 1740 - 240, row_height);
    }
    winners_label_ = make_label(*this, "winners_label", "", dark_red, Qt::AlignCenter);
    place(*winners_label_, 240, 5880, width - 480, row_height);
    make_banner(*this, 120, 6660);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setFont(button_font());
    ok_button_->setDefault(true);
    place(*ok_button_, width - 240 - 1215, 6840, 1215, 375);
    // OK only accepts; the window changes nothing in the session.
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    load();
}

void world_cup_tables_window::load() {
    // The whole view is rebuilt from session_.tables.wc each time the window is made, so it shows
    // the tables as they are now.
    const wc_tables_view v = build_wc_tables(session_.tables.wc);
    for (std::size_t r = 0; r < 5; ++r) {
        show_table_row(group_a_.rows[r], v.group_a[r]);
        show_table_row(group_b_.rows[r], v.group_b[r]);
    }
    // While there is no super six yet, its rows keep the empty texts they were made with.
    if (v.super_six)
        for (std::size_t r = 0; r < 6; ++r) show_table_row(super_six_.rows[r], (*v.super_six)[r]);
    knockouts_[0].result->setText(from_cp1252(v.semi_lines[0]));
    knockouts_[1].result->setText(from_cp1252(v.semi_lines[1]));
    knockouts_[2].result->setText(from_cp1252(v.final_line));
    winners_label_->setText(from_cp1252(v.winners));
}

// --- world_cup_fixtures_window ----------------------------------------------------------

namespace {

// The list's columns, in the order of the rows' labels: where each stands,
// and the name its labels are named by (`match_1` ... `result_10`).
struct fixture_column {
    int left, width;
    Qt::Alignment align;
    const char* name;
};
// In the same order as `columns`, so index c gives both the geometry and the label member of
// column c.
constexpr fixture_column fixture_columns[] = {
    {120, 1140, Qt::AlignLeft, "match"},     {1320, 1680, Qt::AlignLeft, "team_a"},
    {3000, 360, Qt::AlignHCenter, "vs"},     {3360, 1680, Qt::AlignLeft, "team_b"},
    {5040, 300, Qt::AlignHCenter, "at"},     {5400, 3000, Qt::AlignLeft, "venue"},
    {8460, 3420, Qt::AlignLeft, "result"},
};
// Row k stands at 480 + 300k; the tenth row ends at 480 + 2700 + 285 = 3465, above the banner at
// 3600.
constexpr int fixture_row_top = 480;
constexpr int fixture_row_step = 300;

}  // namespace

world_cup_fixtures_window::world_cup_fixtures_window(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("world_cup_fixtures_window");
    setWindowTitle("World Cup Fixtures");
    setFont(label_font());
    set_background(*this, light_blue);
    set_client_size(*this, 12300, 4560);

    const char* headings[] = {"Match No.", "Team A", "Team B", "Venue", "Match Result"};
    // Only five columns have headings; "vs" and "@" get none. Entry h gives the column under
    // heading h.
    const std::size_t heading_columns[] = {0, 1, 3, 5, 6};
    for (std::size_t h = 0; h < 5; ++h) {
        const fixture_column& c = fixture_columns[heading_columns[h]];
        auto* heading = make_label(*this, QString("%1_heading").arg(c.name), headings[h], dark_red);
        place(*heading, c.left, 120, c.width, 285);
    }
    for (std::size_t k = 0; k < rows_.size(); ++k)
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            const fixture_column& col = fixture_columns[c];
            auto* label = make_label(*this, QString("%1_%2").arg(col.name).arg(k + 1), "", blue,
                                     col.align | Qt::AlignVCenter);
            place(*label, col.left, fixture_row_top + fixture_row_step * static_cast<int>(k), col.width, 285);
            rows_[k].*columns[c] = label;
        }
    fixtures_scroll_ = new QScrollBar(Qt::Vertical, this);
    fixtures_scroll_->setObjectName("fixtures_scroll");
    // Every step moves the list by one fixture. The range stays empty until load sets it from the
    // view.
    fixtures_scroll_->setSingleStep(1);
    fixtures_scroll_->setPageStep(1);
    fixtures_scroll_->setRange(0, 0);
    // Ten row steps less 15: 3000 − 15 = 2985 high, level with the rows.
    place(*fixtures_scroll_, 11940, fixture_row_top, 255, fixture_row_step * 10 - 15);

    make_banner(*this, 120, 3600);
    next_match_button_ = new QPushButton("Play Next Match", this);
    tables_button_ = new QPushButton("World Cup Tables", this);
    quit_button_ = new QPushButton("Quit World Cup", this);
    // Buttons start at 3360, 6120 and 8880, each 2535 wide, leaving 225 between them.
    int left = 3360;
    for (QPushButton* b : {next_match_button_, tables_button_, quit_button_}) {
        b->setFont(button_font());
        place(*b, left, 3780, 2535, 435);
        left += 2760;
    }
    next_match_button_->setObjectName("next_match_button");
    tables_button_->setObjectName("tables_button");
    quit_button_->setObjectName("quit_button");
    next_match_button_->setDefault(true);
    // Play Next Match and Quit both accept, so the owner can tell them apart only by the
    // quit_chosen signal.
    connect(next_match_button_, &QPushButton::clicked, this, &QDialog::accept);
    connect(tables_button_, &QPushButton::clicked, this, &world_cup_fixtures_window::on_tables);
    connect(quit_button_, &QPushButton::clicked, this, &world_cup_fixtures_window::on_quit);
    // Scrolling refills the ten rows from the new top fixture.
    connect(fixtures_scroll_, &QScrollBar::valueChanged, this, &world_cup_fixtures_window::fill_rows);

    load();
}

void world_cup_fixtures_window::standard_colours() {
    // Resets every colour, because fill_rows paints the next match dark blue; without this, the
    // old highlight would stay on its row after scrolling.
    const QColor button_text = QApplication::palette().color(QPalette::ButtonText);
    for (const fixture_line& row : rows_) {
        set_text_colour(*row.match, blue);
        set_text_colour(*row.team_a, button_text);
        set_text_colour(*row.vs, dark_red);
        set_text_colour(*row.team_b, button_text);
        set_text_colour(*row.at, dark_red);
        set_text_colour(*row.venue, button_text);
        set_text_colour(*row.result, dark_red);
    }
}

void world_cup_fixtures_window::load() {
    standard_colours();
    const wc_fixtures_view v = view_wc_fixtures(session_.tables.wc);
    // Set before fill_rows, which uses it to pick the row to highlight.
    next_match_ = v.next_match;
    // Blocks valueChanged while the range and value change, so fill_rows runs once, below, and not
    // for each change.
    const QSignalBlocker quiet(fixtures_scroll_);
    fixtures_scroll_->setRange(v.scroll_min, v.scroll_max);
    fixtures_scroll_->setValue(v.scroll_value);
    fill_rows();
}

void world_cup_fixtures_window::fill_rows() {
    standard_colours();
    const auto& fixtures = session_.tables.wc.wc_fixtures;
    // The scroll value is the fixture shown in the top row, so row k shows entry first + k; an
    // entry below 1 or above fixtures.size() gets seven empty texts.
    const int first = fixtures_scroll_->value();
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        const int entry = first + static_cast<int>(k);
        const auto texts = entry >= 1 && entry <= fixtures.size() ? fixture_row_texts(fixtures[entry])
                                                                : std::array<std::string, 7>{};
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            QLabel& label = *(rows_[k].*columns[c]);
            label.setText(from_cp1252(texts[c]));
            // Every label of the next match's row is painted dark blue, over the standard colours.
            if (entry == next_match_) set_text_colour(label, dark_blue);
        }
    }
}

void world_cup_fixtures_window::on_tables() {
    // Opened as a second modal window on top of the fixtures window, which stays open underneath.
    world_cup_tables_window tables(session_);
    run_modal(tables, this);
}

void world_cup_fixtures_window::on_quit() {
    // Emitted before accept, so the owner's handler sets its flag before run_modal returns to it.
    emit quit_chosen();
    accept();
}

}  // namespace bail::ui
