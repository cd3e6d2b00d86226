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

    void Command1_Click() { accept(); }

    QLabel* Image1;
    // Bars: over k of the innings in play is Shape1[k], over k of the first
    // innings Shape1[102 - k]; wicket markers alike in Shape2. Index 0 and
    // 51 are unused.
    std::array<graph_shape*, 102> Shape1{}, Shape2{};
    std::array<graph_line*, 2> Line6{};  // run-rate lines: upper, lower
    std::array<graph_line*, 2> Line1{}, Line2{};  // uprights and baselines
    std::array<QLabel*, 2> Label6{};  // the captions "Team   ( 245/6 )"
    std::array<QLabel*, 2> Label1{}, Label2{}, Label3{}, Label4{};  // "5", "10", "15", "R U N S"
    std::array<QLabel*, 10> Label5{};  // the over labels "10" to "50" of both charts
    QLabel* Label7;                     // "O V E R S"
    QPushButton* Command1;              // "OK"
};

void show_runs_per_over(QWidget* owner, const engine::match_state& state);

}  // namespace bail::ui
