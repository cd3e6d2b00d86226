#include "ui/reports/worm_graph.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>
#include <memory>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/reports/runs_per_over_graph.h"

namespace bail::ui {
namespace {

const QColor side_colour[2] = {QColor(220, 0, 0), QColor(0, 0, 220)};

// The chart's plot area inside the chart view, in twips of the view: fixed,
// so that the over labels under it stand where their overs are.
constexpr int chart_left = 120, chart_top = 120, chart_width = 8415, chart_height = 6135;
constexpr int plot_left = 900, plot_top = 1020, plot_width = 7275, plot_height = 4680;

QLabel* text_label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                   int height = 240) {
    auto* l = plain_label(text, parent);
    l->setObjectName(name);
    place(*l, left, top, width, height);
    return l;
}

// The match's window. It is a child of its match screen, or, made without
// one, owned here.
struct worm_registry {
    QPointer<worm_graph> window;
    std::unique_ptr<worm_graph> orphan;
};

worm_registry& registry() {
    static worm_registry r;
    return r;
}

bool names_the_match(const worm_graph& w, const engine::match_state& s) {
    const auto& sides = w.data().sides;
    return (sides[0].team == s.batting_team_name && sides[1].team == s.bowling_team_name) ||
           (sides[0].team == s.bowling_team_name && sides[1].team == s.batting_team_name);
}

}  // namespace

worm_graph::worm_graph(std::string batting_first, std::string bowling_first, QWidget* parent)
    : modal_dialog(close_policy::closable, parent),
      data_(reports::new_worm(std::move(batting_first), std::move(bowling_first))) {
    setObjectName("worm_graph");
    setWindowTitle("Worm Graph");
    setFont(game_font(8));
    set_client_size(*this, 8670, 7395);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    axis_x = new QValueAxis;
    axis_x->setRange(0, 50);
    axis_x->setTickCount(6);
    axis_x->setLabelsVisible(false);  // the over labels stand under the plot
    axis_y = new QValueAxis;
    axis_y->setRange(0, 100);
    axis_y->setLabelFormat("%d");
    chart->addAxis(axis_x, Qt::AlignBottom);
    chart->addAxis(axis_y, Qt::AlignLeft);
    const char* const titles[2] = {"Team A", "Team B"};
    for (int c = 0; c < 2; ++c) {
        series[static_cast<std::size_t>(c)] = new QLineSeries;
        QLineSeries* s = series[static_cast<std::size_t>(c)];
        s->setName(titles[c]);
        s->setPen(QPen(side_colour[c], 2));
        chart->addSeries(s);
        s->attachAxis(axis_x);
        s->attachAxis(axis_y);
    }
    worm = new QChartView(chart, this);
    worm->setObjectName("worm");
    worm->setRenderHint(QPainter::Antialiasing);
    place(*worm, chart_left, chart_top, chart_width, chart_height);
    chart->setPlotArea(QRectF(twips_rect(plot_left, plot_top, plot_width, plot_height)));

    // The legend box at the top left of the plot.
    const int legend_left = chart_left + plot_left + 120, legend_top = chart_top + 120;
    Line1 = new graph_line(this, legend_left, legend_top + 120, legend_left + 360, legend_top + 120, side_colour[0], 2);
    Label9 = text_label(this, "Label9", from_cp1252(data_.sides[0].team), legend_left + 480, legend_top, 2400);
    Label3 = text_label(this, "Label3", QString::fromLatin1(data_.sides[0].score.c_str()), legend_left + 2940,
                        legend_top, 900);
    Line2 = new graph_line(this, legend_left, legend_top + 420, legend_left + 360, legend_top + 420, side_colour[1], 2);
    Label10 = text_label(this, "Label10", from_cp1252(data_.sides[1].team), legend_left + 480, legend_top + 300, 2400);
    Label4 = text_label(this, "Label4", QString::fromLatin1(data_.sides[1].score.c_str()), legend_left + 2940,
                        legend_top + 300, 900);
    for (QLabel* l : {Label9, Label10, Label3, Label4}) l->setFont(game_font(8, true));

    Label12 = text_label(this, "Label12", "R\nU\nN\nS", 60, chart_top + plot_top + 1200, 240, 1500);
    Label12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const char* const names[6] = {"Label11", "Label1", "Label5", "Label6", "Label7", "Label8"};
    for (int k = 0; k < 6; ++k) {
        const int x = chart_left + plot_left + plot_width * k / 5;
        over_labels[static_cast<std::size_t>(k)] =
            text_label(this, names[k], QString::number(10 * k), x - 240, chart_top + plot_top + plot_height + 60, 480);
        over_labels[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Label2 = text_label(this, "Label2", "O V E R S", chart_left + plot_left + plot_width / 2 - 900,
                        chart_top + plot_top + plot_height + 300, 1800);
    Label2->setAlignment(Qt::AlignCenter);

    Image1 = make_banner(*this, 120, 6540);
    Command1 = new QPushButton("OK", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    place(*Command1, 7200, 6780, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

bool worm_graph::add_point(std::string_view batting_team, int legal_balls, int runs, int wickets) {
    const int side = reports::add_worm_point(data_, batting_team, legal_balls, runs, wickets);
    if (side < 0) return false;
    const std::string& score = data_.sides[static_cast<std::size_t>(side)].score;
    (side == 0 ? Label3 : Label4)->setText(QString::fromLatin1(score.c_str()));
    redraw(side);
    return true;
}

bool worm_graph::feed(const engine::match_state& state) {
    return add_point(state.batting_team_name, state.inns.balls, state.live_runs, state.live_wickets);
}

void worm_graph::redraw(int side) {
    QList<QPointF> points;
    const auto& runs = data_.sides[static_cast<std::size_t>(side)].runs;
    for (int r = 1; r <= reports::worm_rows; ++r)
        if (const auto& v = runs[static_cast<std::size_t>(r - 1)]) points.append(QPointF(r - 1, *v));
    series[static_cast<std::size_t>(side)]->replace(points);

    // The run scale grows in steps of fifty with the higher score.
    int top = 0;
    for (const reports::worm_side& s : data_.sides)
        for (const auto& v : s.runs)
            if (v) top = std::max(top, *v);
    const int range = std::max(100, (top / 50 + 1) * 50);
    if (axis_y->max() != range) {
        axis_y->setRange(0, range);
        axis_y->setTickCount(range / 50 + 1);
    }
}

worm_graph& worm_graph_for(const engine::match_state& state, QWidget* match_screen) {
    worm_registry& r = registry();
    if (r.window && !names_the_match(*r.window, state)) end_worm_graph();
    if (!r.window) {
        const bool second = engine::second_innings(state);
        std::string first = second ? state.bowling_team_name : state.batting_team_name;
        std::string other = second ? state.batting_team_name : state.bowling_team_name;
        if (match_screen) {
            r.window = new worm_graph(std::move(first), std::move(other), match_screen);
        } else {
            r.orphan = std::make_unique<worm_graph>(std::move(first), std::move(other));
            r.window = r.orphan.get();
        }
    }
    return *r.window;
}

worm_graph* current_worm_graph() { return registry().window.data(); }

void feed_worm_graph(const engine::match_state& state, QWidget* match_screen) {
    // A reset match names no side; nothing to feed.
    if (state.batting_team_name.empty() && state.bowling_team_name.empty()) return;
    worm_graph_for(state, match_screen).feed(state);
}

void show_worm_graph(const engine::match_state& state, QWidget* match_screen) {
    worm_graph& w = worm_graph_for(state, match_screen);
    // Its owner is the match screen it belongs to, never another window.
    run_modal(w, w.parentWidget());
}

void end_worm_graph() {
    worm_registry& r = registry();
    if (r.orphan) {
        r.orphan.reset();
    } else if (r.window) {
        delete r.window.data();
    }
    r.window = nullptr;
}

}  // namespace bail::ui
