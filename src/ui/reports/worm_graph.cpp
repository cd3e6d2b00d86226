#include "ui/reports/worm_graph.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>

#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"
#include "ui/reports/runs_per_over_graph.h"

namespace bail::ui {
namespace {

const QColor side_colour[2] = {QColor(220, 0, 0), QColor(0, 0, 220)};
constexpr qreal dot_diameter = 8;

// The chart's plot area inside the chart view, in twips of the view: fixed,
// so that the over labels under it stand where their overs are.
constexpr int chart_left = 120, chart_top = 120, chart_width = 8415, chart_height = 6135;
constexpr int plot_left = 900, plot_top = 1020, plot_width = 7275, plot_height = 4680;

QWidget* match_screen_in_play() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "match_screen") return w;
    return nullptr;
}

}  // namespace

worm_graph::worm_graph(const engine::worm_data& worm, QWidget* parent)
    : modal_dialog(close_policy::closable, parent), worm_(worm) {
    setObjectName("worm_graph");
    setWindowTitle("Worm Graph");
    setFont(game_font(8));
    set_client_size(*this, 8670, 7395);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    overs_axis_ = new QValueAxis;
    overs_axis_->setRange(0, 50);
    overs_axis_->setTickCount(6);
    overs_axis_->setLabelsVisible(false);  // the over labels stand under the plot
    runs_axis_ = new QValueAxis;
    runs_axis_->setRange(0, 100);
    runs_axis_->setLabelFormat("%d");
    chart->addAxis(overs_axis_, Qt::AlignBottom);
    chart->addAxis(runs_axis_, Qt::AlignLeft);
    const char* const titles[2] = {"Team A", "Team B"};
    for (int c = 0; c < 2; ++c) {
        QLineSeries* s = side_lines_[static_cast<std::size_t>(c)] = new QLineSeries;
        s->setName(titles[c]);
        s->setPen(QPen(side_colour[c], 2));
        chart->addSeries(s);
        s->attachAxis(overs_axis_);
        s->attachAxis(runs_axis_);
        // The chart clips its lines (and their markers) to the plot, where
        // a first point stands on the upright axis: a dot of its own.
        QGraphicsEllipseItem* dot = side_dots_[static_cast<std::size_t>(c)] = new QGraphicsEllipseItem(chart);
        dot->setRect(-dot_diameter / 2, -dot_diameter / 2, dot_diameter, dot_diameter);
        dot->setPen(Qt::NoPen);
        dot->setBrush(side_colour[c]);
        dot->setZValue(1000);  // over the plot and its axes
        dot->hide();
    }
    chart_view_ = new QChartView(chart, this);
    chart_view_->setObjectName("worm_chart");
    chart_view_->setRenderHint(QPainter::Antialiasing);
    place(*chart_view_, chart_left, chart_top, chart_width, chart_height);
    chart->setPlotArea(QRectF(twips_rect(plot_left, plot_top, plot_width, plot_height)));
    connect(chart, &QChart::plotAreaChanged, this, &worm_graph::place_dots);

    // The legend box at the top left of the plot: a line in the side's
    // colour, its name and its score, one row per side.
    const int legend_left = chart_left + plot_left + 120, legend_top = chart_top + 120;
    const char* const side_keys[2] = {"first_side", "second_side"};
    for (int c = 0; c < 2; ++c) {
        const int row_top = legend_top + 300 * c;
        new graph_line(this, legend_left, row_top + 120, legend_left + 360, row_top + 120, side_colour[c], 2);
        const engine::worm_side& side = worm_.sides[static_cast<std::size_t>(c)];
        QLabel* name = named_label(*this, QString(side_keys[c]) + "_name", from_cp1252(side.team), legend_left + 480,
                                   row_top, 2400, 240);
        QLabel* score = named_label(*this, QString(side_keys[c]) + "_score",
                                    QString::fromStdString(engine::score_text(side)), legend_left + 2940, row_top, 900,
                                    240);
        name->setFont(game_font(8, true));
        score->setFont(game_font(8, true));
    }

    QLabel* runs_caption = named_label(*this, "runs_caption", "R\nU\nN\nS", 60, chart_top + plot_top + 1200, 240, 1500);
    runs_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int k = 0; k < 6; ++k) {
        const int x = chart_left + plot_left + plot_width * k / 5;
        QLabel* mark = named_label(*this, "over_mark_" + QString::number(10 * k), QString::number(10 * k), x - 240,
                                   chart_top + plot_top + plot_height + 60, 480, 240);
        mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    QLabel* overs_caption = named_label(*this, "overs_caption", "O V E R S",
                                        chart_left + plot_left + plot_width / 2 - 900,
                                        chart_top + plot_top + plot_height + 300, 1800, 240);
    overs_caption->setAlignment(Qt::AlignCenter);

    make_banner(*this, 120, 6540);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 7200, 6780, 1215, 375);
    connect(ok_button_, &QPushButton::clicked, this, &worm_graph::on_ok);

    draw_side(0);
    draw_side(1);
    place_dots();
}

void worm_graph::draw_side(int side) {
    QList<QPointF> points;
    const auto& runs = worm_.sides[static_cast<std::size_t>(side)].runs;
    for (int r = 1; r <= engine::worm_rows; ++r)
        if (const auto& v = runs[static_cast<std::size_t>(r - 1)]) points.append(QPointF(r - 1, *v));
    QLineSeries* line = side_lines_[static_cast<std::size_t>(side)];
    line->replace(points);

    // The run scale grows in steps of fifty with the higher score.
    int top = 0;
    for (const engine::worm_side& s : worm_.sides)
        for (const auto& v : s.runs)
            if (v) top = std::max(top, *v);
    const int range = std::max(100, (top / 50 + 1) * 50);
    if (runs_axis_->max() != range) {
        runs_axis_->setRange(0, range);
        runs_axis_->setTickCount(range / 50 + 1);
    }
}

// A line needs two points: a side with one (a chase won on its first ball)
// shows it as a dot in its colour, placed where the chart puts that point.
void worm_graph::place_dots() {
    const QRectF plot = chart_view_->chart()->plotArea();
    const auto along = [](qreal value, const QValueAxis* axis) {
        return (value - axis->min()) / (axis->max() - axis->min());
    };
    for (std::size_t c = 0; c < 2; ++c) {
        QGraphicsEllipseItem* dot = side_dots_[c];
        if (side_lines_[c]->count() != 1) {
            dot->hide();
            continue;
        }
        const QPointF point = side_lines_[c]->at(0);
        dot->setPos(plot.left() + along(point.x(), overs_axis_) * plot.width(),
                    plot.bottom() - along(point.y(), runs_axis_) * plot.height());
        dot->show();
    }
}

void show_worm_graph(const engine::match_state& state, QWidget* match_screen) {
    // Before the first ball the match has no worm yet: an empty one named
    // after its two sides.
    const engine::worm_data worm =
        engine::worm_names_the_match(state.worm, state) ? state.worm : engine::new_worm(state);
    QWidget* owner = match_screen ? match_screen : match_screen_in_play();
    worm_graph window(worm);
    run_modal(window, owner);
}

}  // namespace bail::ui
