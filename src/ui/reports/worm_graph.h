// The worm graph `worm_graph` ("Worm Graph"): the running score of both sides of
// the match, a red line for the side that batted first and a blue line for
// the other, on a Qt chart of 51 rows (overs 0 to 50).
//
// The points belong to the match: the over records one after every delivery
// in `match_state::worm` (engine/worm.h), also between two computer sides.
// The window draws them when it is shown, so showing it twice shows the same
// points plus those played in between.
//
// Object names: "worm_chart" (the chart view), the legend's
// "first_side_name", "first_side_score", "second_side_name",
// "second_side_score", the over labels "over_mark_0" to "over_mark_50",
// "runs_caption", "overs_caption" and "ok_button".
//
// Showing it ("Worm Graph" on the match screen, "Score Comparison Graph" on
// the scorecard), always with the match screen as owner:
//
//     show_worm_graph(state, match_screen);   // match_screen may be null: the
//                                             // window named "match_screen"
#pragma once

#include <array>

#include "core/engine/match_state.h"
#include "core/engine/worm.h"
#include "ui/common/modal_dialog.h"

class QPushButton;
class QChartView;
class QGraphicsEllipseItem;
class QLineSeries;
class QValueAxis;

namespace bail::ui {

class worm_graph : public modal_dialog {
    Q_OBJECT
public:
    // The graph of this worm: its two sides named in the legend, the side
    // batting first first, with every point recorded so far.
    explicit worm_graph(const engine::worm_data& worm, QWidget* parent = nullptr);

private:
    void draw_side(int side);
    void place_dots();
    void on_ok() { accept(); }

    engine::worm_data worm_;
    QChartView* chart_view_;
    // The chart's two lines (side 0 red, side 1 blue) and its axes.
    std::array<QLineSeries*, 2> side_lines_{};
    // The dot of a side with a single point, drawn over the chart rather
    // than inside its plot, so that a point on the plot's edge or corner
    // shows whole.
    std::array<QGraphicsEllipseItem*, 2> side_dots_{};
    QValueAxis* overs_axis_;
    QValueAxis* runs_axis_;
    QPushButton* ok_button_;
};

// Shows the worm of the match in `state` modally with `match_screen` as
// owner; with no screen given, the owner is the match screen in play (the
// top-level window named "match_screen"), when there is one. Before the
// first ball of a match it shows an empty graph named after the two sides.
void show_worm_graph(const engine::match_state& state, QWidget* match_screen = nullptr);

}  // namespace bail::ui
