// The worm graph `worm_graph` ("Worm Graph"): the running score of both sides of
// the match, a red line for the side that batted first and a blue line for
// the other, on a Qt chart of 51 rows (overs 0 to 50). The window belongs to
// one match: it is made when the match first touches it, named after the two
// sides then, collects the points of both innings, and "OK" only hides it, so
// that it shows everything fed so far each time it opens.
//
// How the match feeds it (the match screen, after every delivery of every
// match, also between two computer sides, once the legal-ball count and the
// score of the delivery are in the state):
//
//     feed_worm_graph(state, this);     // `this`: the match screen
//
// which is add_point(batting team, legal balls of the innings, runs,
// wickets) on the match's window: the point goes to row legal balls / 6 + 1
// of the side batting (a later point of the same row replaces the earlier),
// and that side's score label becomes "runs/wickets". A side named neither
// way is not fed.
//
// Showing it ("Worm Graph" on the match screen, "Score Comparison Graph" on
// the scorecard), always with the match screen as owner:
//
//     show_worm_graph(state, match_screen);   // match_screen may be null:
//                                             // the window keeps its own
//
// The window is a child of the match screen it was made with, so it ends
// with that screen; end_worm_graph() ends it at once (a caller whose match
// screen lives on into another match calls it when the match is over).
#pragma once

#include <QString>

#include <array>
#include <string>
#include <string_view>

#include "core/engine/match_state.h"
#include "core/reports/graphs.h"
#include "ui/common/modal_dialog.h"

class QLabel;
class QPushButton;

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace bail::ui {

class graph_line;

class worm_graph : public modal_dialog {
    Q_OBJECT
public:
    // The worm graph of a match between these two sides, the side batting
    // first first ("Form_Load": the two team names and the banner).
    worm_graph(std::string batting_first, std::string bowling_first, QWidget* parent = nullptr);

    // One point; true when one of the two sides was fed.
    bool add_point(std::string_view batting_team, int legal_balls, int runs, int wickets);
    // The point of the delivery just played in `state`.
    bool feed(const engine::match_state& state);

    const reports::worm_data& data() const { return data_; }

    // "OK" hides the window, which keeps its points.
    void Command1_Click() { accept(); }

    QChartView* worm;
    QLabel* Image1;
    QLabel *Label9, *Label3;   // side batting first (red) and its score
    QLabel *Label10, *Label4;  // the other side (blue) and its score
    graph_line *Line1, *Line2; // the red and the blue line of the legend
    QLabel* Label12;           // "R U N S"
    std::array<QLabel*, 6> over_labels{};  // Label11, Label1, Label5, Label6, Label7, Label8: "0" to "50"
    QLabel* Label2;            // "O V E R S"
    QPushButton* Command1;     // "OK"

    // The chart's two series (column 1: red, column 2: blue) and axes.
    std::array<QLineSeries*, 2> series{};
    QValueAxis *axis_x, *axis_y;

private:
    void redraw(int side);

    reports::worm_data data_;
};

// The worm graph of the match in `state`: the one already made for this
// match, or a new one (a child of `match_screen`) named after its two sides.
worm_graph& worm_graph_for(const engine::match_state& state, QWidget* match_screen);
// The window of the match in play, or null when none has been made.
worm_graph* current_worm_graph();
// After a delivery: the point of the delivery, made on the match's window.
void feed_worm_graph(const engine::match_state& state, QWidget* match_screen);
// Shows the match's worm graph modally, its match screen as owner.
void show_worm_graph(const engine::match_state& state, QWidget* match_screen = nullptr);
// Ends the match's worm graph; the next touch makes a fresh one.
void end_worm_graph();

}  // namespace bail::ui
