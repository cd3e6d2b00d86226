/*
 * Builds the runs-per-over window out of plain child widgets. graph_shape paints a filled
 * rectangle or circle over its whole area, and graph_line turns a horizontal or upright segment
 * given in twips into a thin widget strip and paints the line along its middle. The dialog
 * constructor lays out both charts' axes, ticks and labels from a table of per-chart positions. It
 * then creates a hidden bar and wicket marker for every over of both charts, and only afterwards
 * reads the two charts from the match state to size, show or hide them and to set each run-rate
 * line's height. show_runs_per_over builds a fresh window for each showing.
 */
#include "ui/reports/runs_per_over_graph.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/reports/graphs.h"
#include "ui/common/artwork.h"
#include "ui/common/geometry.h"
#include "ui/common/modal.h"
#include "ui/common/text.h"

namespace bail::ui {
namespace {

namespace mh = reports::manhattan;

// One colour pair per chart: the upper pair for the innings in play, the lower pair for the first
// innings, as the frames table below assigns them.
const QColor upper_bar(255, 128, 128);
const QColor lower_bar(128, 128, 255);
const QColor upper_marker(0, 0, 255);
const QColor lower_marker(192, 0, 0);
const QColor axis_colour(128, 0, 0);


}  // namespace

graph_shape::graph_shape(form f, QColor fill, QWidget* parent) : QWidget(parent), form_(f), fill_(fill) {}

void graph_shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill_);
    // The rectangle is inset by half a pixel so that the 1-pixel outline, which is centred on the
    // shape's edge, falls wholly inside the widget instead of being half clipped at its right and
    // bottom.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (form_ == form::circle) {
        // Only circles are antialiased; rectangles keep crisp pixel edges.
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(r);
    } else {
        p.drawRect(r);
    }
}

graph_line::graph_line(QWidget* parent, int x1, int y1, int x2, int y2, QColor colour, int width_px,
                       Qt::PenStyle style)
    : QWidget(parent), x1_(x1), y_(y1), x2_(x2), y2_(y2), colour_(colour), width_px_(width_px), style_(style) {
    // Lines let mouse events through to whatever lies beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place_line();
}

void graph_line::move_to_y(int y) {
    // Both ends shift by the same amount, so an upright line keeps its length. For a horizontal
    // line y2_ equals y_, so both become y: from 3300 to y 3000, y2_ becomes 3300 - 3300 + 3000 =
    // 3000.
    y2_ = y2_ - y_ + y;
    y_ = y;
    place_line();
}

void graph_line::place_line() {
    // The ends are ordered so that a is the top-left and b the bottom-right, whichever way round
    // the caller gave them, before being turned into pixels.
    const QPoint a = twips_point(std::min(x1_, x2_), std::min(y_, y2_));
    const QPoint b = twips_point(std::max(x1_, x2_), std::max(y_, y2_));
    // A line is a strip `width_px_` wide centred on it.
    const int half = width_px_ / 2;
    // The strip spans the segment plus width_px_, starting half a width before it. A horizontal
    // line of width 2 thus gets a strip 2 px high whose top is 1 px above the line.
    setGeometry(a.x() - half, a.y() - half, b.x() - a.x() + width_px_, b.y() - a.y() + width_px_);
}

void graph_line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(colour_, width_px_, style_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // The line runs along the strip's centre. The longer side picks the direction, and a strip
    // with equal sides is drawn as horizontal. Flat caps keep the ends from running past the
    // strip.
    const qreal c = width_px_ / 2.0;
    if (width() >= height())
        p.drawLine(QPointF(0, c), QPointF(width(), c));
    else
        p.drawLine(QPointF(c, 0), QPointF(c, height()));
}

runs_per_over_graph::runs_per_over_graph(const engine::match_state& state, QWidget* parent)
    : modal_dialog(close_policy::closable, parent) {
    setObjectName("runs_per_over_graph");
    setWindowTitle("Manhattan Graph");
    setFont(game_font(8));
    set_client_size(*this, 10860, 8160);
    // With auto-fill on, the Window colour set below paints the whole client area white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The two charts: the innings in play above, the first innings below.
    struct chart_frame {
        const char* key;
        int baseline, axis_top;
        std::array<int, 3> tick_y;  // 5, 10 and 15 runs
        int caption_top;
        int marker_top;
        QColor bar, marker;
    };
    // frames[0] must be the innings in play, because the charts array further down puts
    // manhattan_in_play first.
    const chart_frame frames[2] = {
        {"upper", mh::upper_baseline, 420, {2460, 1680, 840}, 240, mh::upper_marker_top, upper_bar, upper_marker},
        {"lower", mh::lower_baseline, 3900, {6000, 5220, 4380}, 3780, mh::lower_marker_top, lower_bar, lower_marker}};
    const int run_marks[3] = {5, 10, 15};
    const int over_x[5] = {2580, 4560, 6540, 8700, 10440};
    // The captions are kept so that their text can be set once the charts have been read.
    std::array<QLabel*, 2> captions{};
    for (int c = 0; c < 2; ++c) {
        const chart_frame& f = frames[c];
        // The prefix gives every per-chart object name its "upper_" or "lower_" start.
        const QString key = QString(f.key) + "_";
        auto* baseline = new graph_line(this, 840, f.baseline, 10560, f.baseline, axis_colour, 2);
        baseline->setObjectName(key + "baseline");
        auto* axis = new graph_line(this, 840, f.axis_top, 840, f.baseline, axis_colour, 2);
        axis->setObjectName(key + "axis");
        for (int t = 0; t < 3; ++t) {
            // The 5-run tick starts at x 720, while the other ticks start at 660, so it is 60
            // twips shorter.
            new graph_line(this, t == 0 ? 720 : 660, f.tick_y[t], 840, f.tick_y[t], axis_colour, 1);
            QLabel* mark = named_label(*this, key + "mark_" + QString::number(run_marks[t]),
                                       QString::number(run_marks[t]), 360, f.tick_y[t] - 120, 300, 240);
            mark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        QLabel* runs_caption = named_label(*this, key + "runs_caption", "R\nU\nN\nS", 120, f.axis_top + 600, 240, 1500);
        runs_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        for (int k = 0; k < 5; ++k) {
            const QString overs = QString::number(10 * (k + 1));
            named_label(*this, key + "over_" + overs, overs, over_x[k] - 60, f.baseline + 60, 420, 240);
        }
        captions[c] = named_label(*this, key + "caption", "", 3780, f.caption_top, 3675, 285);
        captions[c]->setFont(game_font(9, true));
        captions[c]->setAlignment(Qt::AlignCenter);
    }
    named_label(*this, "overs_caption", "O V E R S", 4920, 7200, 1800, 240)->setAlignment(Qt::AlignCenter);

    // Bars and wicket markers, all hidden until an over has runs or a wicket.
    using over_shapes = std::array<graph_shape*, engine::overs_per_innings>;
    // The bars and markers are created for every over of both charts before any data is read, and
    // each is reached by chart index and over k - 1.
    std::array<over_shapes, 2> bars{}, markers{};
    for (int k = 1; k <= engine::overs_per_innings; ++k) {
        for (int c = 0; c < 2; ++c) {
            const chart_frame& f = frames[c];
            const QString suffix = "_" + QString::number(k);
            auto* bar = new graph_shape(graph_shape::form::rectangle, f.bar, this);
            bar->setObjectName(QString(f.key) + "_bar" + suffix);
            bar->hide();
            bars[c][static_cast<std::size_t>(k - 1)] = bar;
            auto* marker = new graph_shape(graph_shape::form::circle, f.marker, this);
            marker->setObjectName(QString(f.key) + "_wicket" + suffix);
            // Markers sit at a fixed height, so they can be placed now; bars wait until their run
            // count gives their height.
            place(*marker, mh::bar_left(k), f.marker_top, mh::bar_width, mh::bar_width);
            marker->hide();
            markers[c][static_cast<std::size_t>(k - 1)] = marker;
        }
    }

    // The two charts from the match state.
    const reports::manhattan_chart charts[2] = {reports::manhattan_in_play(state),
                                                reports::manhattan_first_innings(state)};
    for (int c = 0; c < 2; ++c) {
        const int baseline = frames[c].baseline;
        const reports::manhattan_chart& chart = charts[c];
        captions[c]->setText(from_cp1252(chart.caption));
        // The rate line starts on the baseline and is then moved up by the chart's rate height; y
        // grows downward, so subtracting raises it.
        auto* rate_line = new graph_line(this, 840, baseline, 10620, baseline, Qt::black, 1, Qt::DotLine);
        rate_line->setObjectName(QString(frames[c].key) + "_rate_line");
        rate_line->move_to_y(baseline - mh::rate_height(chart.run_rate));
        for (int k = 1; k <= engine::overs_per_innings; ++k) {
            const reports::over_bar& o = chart.overs[static_cast<std::size_t>(k - 1)];
            graph_shape* bar = bars[c][static_cast<std::size_t>(k - 1)];
            graph_shape* marker = markers[c][static_cast<std::size_t>(k - 1)];
            const int height = mh::bar_height(o.runs);
            // Each bar stands on the baseline, with its top at baseline minus its height.
            place(*bar, mh::bar_left(k), baseline - height, mh::bar_width, height);
            // An over with no runs keeps its bar placed but hidden.
            bar->setVisible(o.runs > 0);
            marker->setVisible(o.wicket);
            // Markers were created before the rate lines, so raising them keeps wicket markers on
            // top of both the bars and the rate line.
            marker->raise();
        }
    }

    make_banner(*this, 120, 7320);
    ok_button_ = new QPushButton("OK", this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setDefault(true);
    place(*ok_button_, 9120, 7560, 1215, 375);
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

void show_runs_per_over(QWidget* owner, const engine::match_state& state) {
    // The window lives only on this stack frame, so it is rebuilt from the state on every call.
    runs_per_over_graph window(state);
    run_modal(window, owner);
}

}  // namespace bail::ui
