// The world cup's tables window and fixtures window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/tournaments/world_cup.h"
#include "core/util/number_text.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/tournaments/tournament_look.h"
#include "ui/tournaments/world_cup_window.h"

namespace bail::ui {

using namespace bail::tournaments;

// --- wcsstab ------------------------------------------------------------------

namespace {

// Table geometry: the team column, then six figure columns.
constexpr int team_width = 1920;
constexpr int figure_width = 600;
constexpr int nrr_width = 720;
constexpr int table_width = team_width + 5 * figure_width + nrr_width;  // 5640
constexpr int row_height = 285;

}  // namespace

wcsstab::wcsstab(tournament_session& session, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session) {
    setObjectName("wcsstab");
    setWindowTitle("World Cup Tables");
    setFont(label_font());
    set_background(*this, light_blue);
    const int width = 2 * table_width + 1200;  // 12480
    set_client_size(*this, width, 7560);

    // The three tables: index base 0 (group A), 6 (group B), 12 (Super Six).
    struct table_place {
        int base, left, top, rows;
        const char* title;
    } tables[] = {
        {0, 240, 120, 5, "Group A Table"},
        {6, width - 240 - table_width, 120, 5, "Group B Table"},
        {12, (width - table_width) / 2, 2280, 6, "Super Six Table"},
    };
    const char* headings[] = {"Played", "Won", "Lost", "Tied", "Points", "NRR"};
    std::array<std::array<QLabel*, 19>*, 6> figures{&Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    for (const table_place& t : tables) {
        Label1[static_cast<std::size_t>(t.base)] =
            make_label(*this, QString("Label1_%1").arg(t.base), t.title, dark_red, Qt::AlignCenter);
        place(*Label1[static_cast<std::size_t>(t.base)], t.left, t.top, table_width, row_height);
        for (int r = 0; r <= t.rows; ++r) {
            const int index = t.base + r;
            const int top = t.top + 300 + row_height * r;
            if (r > 0) {
                auto* team = make_label(*this, QString("Label1_%1").arg(index), "", palette().color(QPalette::WindowText));
                place(*team, t.left, top, team_width, row_height);
                Label1[static_cast<std::size_t>(index)] = team;
            }
            int left = t.left + team_width;
            for (std::size_t c = 0; c < 6; ++c) {
                const int w = c == 5 ? nrr_width : figure_width;
                auto* label = make_label(*this, QString("Label%1_%2").arg(c + 2).arg(index), r == 0 ? headings[c] : "",
                                         r == 0 ? palette().color(QPalette::WindowText) : blue,
                                         Qt::AlignRight | Qt::AlignVCenter);
                place(*label, left, top, w, row_height);
                (*figures[c])[static_cast<std::size_t>(index)] = label;
                left += w;
            }
        }
    }
    const char* captions[] = {"Semi Final 1 :", "Semi Final 2 :", "Grand Final :"};
    for (int k = 0; k < 3; ++k) {
        const int top = 4800 + 330 * k;
        Label1[static_cast<std::size_t>(19 + k)] = make_label(*this, QString("Label1_%1").arg(19 + k), captions[k], dark_red);
        place(*Label1[static_cast<std::size_t>(19 + k)], 240, top, 1440, row_height);
        Label1[static_cast<std::size_t>(22 + k)] = make_label(*this, QString("Label1_%1").arg(22 + k), "", blue);
        place(*Label1[static_cast<std::size_t>(22 + k)], 1740, top, width - 1740 - 240, row_height);
    }
    Label8 = make_label(*this, "Label8", "", dark_red, Qt::AlignCenter);
    place(*Label8, 240, 5880, width - 480, row_height);
    Image1 = make_banner(*this, 120, 6660);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setFont(button_font());
    Command1->setDefault(true);
    place(*Command1, width - 240 - 1215, 6840, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

void wcsstab::Form_Load() {
    const wc_tables_view v = build_wc_tables(session_.tables.wc);
    auto show = [this](int index, const table_row& r) {
        const auto i = static_cast<std::size_t>(index);
        Label1[i]->setText(from_cp1252(r.team));
        Label2[i]->setText(QString::fromStdString(number_text(r.played)));
        Label3[i]->setText(QString::fromStdString(number_text(r.won)));
        Label4[i]->setText(QString::fromStdString(number_text(r.lost)));
        Label5[i]->setText(QString::fromStdString(number_text(r.tied)));
        Label6[i]->setText(QString::fromStdString(number_text(r.pts)));
        Label7[i]->setText(QString::fromStdString(nrr_text(r.nrr)));
    };
    for (int r = 1; r <= 5; ++r) {
        show(r, v.group_a[static_cast<std::size_t>(r - 1)]);
        show(r + 6, v.group_b[static_cast<std::size_t>(r - 1)]);
    }
    if (v.super_six)
        for (int r = 1; r <= 6; ++r) show(r + 12, (*v.super_six)[static_cast<std::size_t>(r - 1)]);
    Label1[22]->setText(from_cp1252(v.semi_lines[0]));
    Label1[23]->setText(from_cp1252(v.semi_lines[1]));
    Label1[24]->setText(from_cp1252(v.final_line));
    Label8->setText(from_cp1252(v.winners));
}

// --- wc_fix -------------------------------------------------------------------

namespace {

struct fixture_column {
    int left, width;
    Qt::Alignment align;
};
// Match, team A, "vs", team B, "@", venue, result.
constexpr fixture_column fixture_columns[] = {
    {120, 1140, Qt::AlignLeft},   {1320, 1680, Qt::AlignLeft}, {3000, 360, Qt::AlignHCenter},
    {3360, 1680, Qt::AlignLeft},  {5040, 300, Qt::AlignHCenter}, {5400, 3000, Qt::AlignLeft},
    {8460, 3420, Qt::AlignLeft},
};
constexpr int fixture_row_top = 480;
constexpr int fixture_row_step = 300;

}  // namespace

wc_fix::wc_fix(tournament_session& session, world_cup_window& cup, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), session_(session), cup_(cup) {
    setObjectName("wc_fix");
    setWindowTitle("World Cup Fixtures");
    setFont(label_font());
    set_background(*this, light_blue);
    set_client_size(*this, 12300, 4560);

    const char* headings[] = {"Match No.", "Team A", "Team B", "Venue", "Match Result"};
    const int heading_columns[] = {0, 1, 3, 5, 6};
    for (int h = 0; h < 5; ++h) {
        const fixture_column& c = fixture_columns[heading_columns[h]];
        Label9[static_cast<std::size_t>(h)] = make_label(*this, QString("Label9_%1").arg(h), headings[h], dark_red);
        place(*Label9[static_cast<std::size_t>(h)], c.left, 120, c.width, 285);
    }
    std::array<std::array<QLabel*, 11>*, 7> rows{&Label6, &Label1, &Label8, &Label2, &Label7, &Label3, &Label4};
    const char* names[] = {"Label6", "Label1", "Label8", "Label2", "Label7", "Label3", "Label4"};
    for (int k = 1; k <= 10; ++k)
        for (std::size_t c = 0; c < 7; ++c) {
            const fixture_column& col = fixture_columns[c];
            auto* label = make_label(*this, QString("%1_%2").arg(names[c]).arg(k), "", blue,
                                     col.align | Qt::AlignVCenter);
            place(*label, col.left, fixture_row_top + fixture_row_step * (k - 1), col.width, 285);
            (*rows[c])[static_cast<std::size_t>(k)] = label;
        }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setRange(0, 0);
    place(*VScroll1, 11940, fixture_row_top, 255, fixture_row_step * 10 - 15);

    Image1 = make_banner(*this, 120, 3600);
    Command1 = new QPushButton("Play Next Match", this);
    Command2 = new QPushButton("World Cup Tables", this);
    Command3 = new QPushButton("Quit World Cup", this);
    int left = 3360;
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setFont(button_font());
        place(*b, left, 3780, 2535, 435);
        left += 2760;
    }
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Command3->setObjectName("Command3");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    Form_Load();
}

void wc_fix::standard_colours() {
    const QColor button_text = QApplication::palette().color(QPalette::ButtonText);
    for (std::size_t k = 1; k <= 10; ++k) {
        set_text_colour(*Label6[k], blue);
        set_text_colour(*Label1[k], button_text);
        set_text_colour(*Label8[k], dark_red);
        set_text_colour(*Label2[k], button_text);
        set_text_colour(*Label7[k], dark_red);
        set_text_colour(*Label3[k], button_text);
        set_text_colour(*Label4[k], dark_red);
    }
}

void wc_fix::Form_Load() {
    standard_colours();
    const wc_fixtures_view v = view_wc_fixtures(session_.tables.wc);
    next_match_ = v.next_match;
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setRange(v.scroll_min, v.scroll_max);
    VScroll1->setValue(v.scroll_value);
    fill_rows();
}

void wc_fix::VScroll1_Change() { fill_rows(); }

void wc_fix::fill_rows() {
    standard_colours();
    const auto& fixtures = session_.tables.wc.wc_fixtures;
    const int first = VScroll1->value();
    std::array<std::array<QLabel*, 11>*, 7> rows{&Label6, &Label1, &Label8, &Label2, &Label7, &Label3, &Label4};
    for (int k = 1; k <= 10; ++k) {
        const int entry = first + k - 1;
        const auto texts = entry >= 1 && entry <= fixtures.size() ? fixture_row_texts(fixtures[entry])
                                                                : std::array<std::string, 7>{};
        for (std::size_t c = 0; c < 7; ++c) {
            QLabel& label = *(*rows[c])[static_cast<std::size_t>(k)];
            label.setText(from_cp1252(texts[c]));
            if (entry == next_match_) set_text_colour(label, dark_blue);
        }
    }
}

void wc_fix::Command2_Click() {
    wcsstab tables(session_);
    run_modal(tables, this);
}

void wc_fix::Command3_Click() {
    cup_.wc_quit = true;
    accept();
}

}  // namespace bail::ui
