// The runs-per-over window `runs_per_over_graph` ("Manhattan Graph"): two bar charts, the
// innings in play above and the first innings below, one bar per over with
// a marker on each over in which a wicket fell, and each innings' run rate
// as a dotted level line. Built afresh from the ball-by-ball grids each time
// it opens; "OK" closes it.
//
// The window keeps the fixed layout of its design, in twips: upper baseline
// 3300, lower 6840, bars 195 wide from x 855, 165 twips to a run. Bars are
// not clipped: an over of 18 runs or more rises past its chart's axis.
//
// Object names, with `upper` for the innings in play and `lower` for the
// first innings: "upper_bar_k" and "upper_wicket_k" for over k (1 to 50),
// "upper_rate_line", "upper_caption" ("Team   ( 245/6 )"), "upper_axis" and
// "upper_baseline"; the marks "upper_mark_5", "upper_mark_10",
// "upper_mark_15", "upper_runs_caption", the over labels "upper_over_10" to
// "upper_over_50"; "overs_caption" and "ok_button".
//
//     show_runs_per_over(this, state);
#pragma once

#include <QWidget>

#include <array>

#include "core/engine/match_state.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QPushButton;

namespace bail::ui {

// A filled rectangle or circle of the graph (a bar or a wicket marker).
class graph_shape : public QWidget {
    Q_OBJECT
public:
    enum class form { rectangle, circle };
    graph_shape(form f, QColor fill, QWidget* parent);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    form form_;
    QColor fill_;
};

// A straight line of the graph: an axis, a tick or a run-rate line.
class graph_line : public QWidget {
    Q_OBJECT
public:
    // From (x1, y1) to (x2, y2) in twips of the parent; horizontal or upright.
    graph_line(QWidget* parent, int x1, int y1, int x2, int y2, QColor colour, int width_px,
               Qt::PenStyle style = Qt::SolidLine);
    // Moves a horizontal line to y (twips), keeping its ends.
    void move_to_y(int y);
    int y_twips() const { return y_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place_line();
    int x1_, y_, x2_, y2_;
    QColor colour_;
    int width_px_;
    Qt::PenStyle style_;
};

class runs_per_over_graph : public modal_dialog {
    Q_OBJECT
public:
    explicit runs_per_over_graph(const engine::match_state& state, QWidget* parent = nullptr);

private:
    QPushButton* ok_button_;
};

void show_runs_per_over(QWidget* owner, const engine::match_state& state);

}  // namespace bail::ui
