// The data behind the two graph windows.
//
// `runs_per_over_graph` (runs per over): for each innings fifty bars, one per over, each
// with the runs of the over's six grid entries and a marker when a wicket
// fell in it, and the innings' run rate as a level line. The geometry of the
// window (twips, y downwards) is here too, so that it is tested with the
// numbers.
//
// `worm_graph` (the worm graph): the running score of both sides, fed one point
// per delivery by the match screen's over. Row r (1 to 51) of a side holds
// its score after 6r - 1 legal balls, or after the last ball of an innings
// that ended sooner; row 51 the score after the 300th ball.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/match_state.h"

namespace bail::reports {

// --- Runs per over ---------------------------------------------------------

struct over_bar {
    int runs = 0;         // the sum of the over's entries that are numbers
    bool wicket = false;  // one of its entries is "W"

    bool operator==(const over_bar&) const = default;
};

using over_bars = std::array<over_bar, engine::overs_per_innings>;  // over k at [k - 1]

over_bars runs_per_over(const engine::ball_grid& grid);

struct manhattan_chart {
    std::string caption;  // "India   ( 245/6 )"
    double run_rate = 0;  // to two decimals; 0 before the first legal ball
    over_bars overs;
};

// The upper chart: the innings in play.
manhattan_chart manhattan_in_play(const engine::match_state& state);
// The lower chart: the first innings (no bars, rate 0 and "0/0" while the
// first innings is in play).
manhattan_chart manhattan_first_innings(const engine::match_state& state);

// Geometry of the runs-per-over window, in twips.
namespace manhattan {
inline constexpr int upper_baseline = 3300;
inline constexpr int lower_baseline = 6840;
inline constexpr int twips_per_run = 165;
inline constexpr int bar_width = 195;
inline constexpr int first_bar_left = 855;
inline constexpr int upper_marker_top = 3120;
inline constexpr int lower_marker_top = 6660;

// Left edge of the bar (and the wicket marker) of over k, 1 to 50.
constexpr int bar_left(int over) { return first_bar_left + (over - 1) * bar_width; }
// Height of a bar. Bars are not clipped: an over of 18 runs or more rises
// past the top of its axis.
constexpr int bar_height(int runs) { return runs * twips_per_run; }
// Height of the run-rate line above its baseline (rounded to whole twips).
int rate_height(double run_rate);
}  // namespace manhattan

// --- The worm graph ----------------------------------------------------------

inline constexpr int worm_rows = 51;

struct worm_side {
    std::string team;
    std::array<std::optional<int>, worm_rows> runs;  // row r at [r - 1]; none until fed
    std::string score = "0/0";                        // "245/6"

    bool operator==(const worm_side&) const = default;
};

// Side 0 batted first (drawn red), side 1 second (drawn blue).
struct worm_data {
    std::array<worm_side, 2> sides;

    bool operator==(const worm_data&) const = default;
};

// A fresh worm graph for the two sides, the side batting first first.
worm_data new_worm(std::string batting_first, std::string bowling_first);
// For the match in `state`: the side that batted (or bats) first first.
worm_data new_worm(const engine::match_state& state);

// The row a point belongs to after `legal_balls` legal balls: legal_balls /
// 6 + 1 (1 after the first ball, 2 after the sixth, 51 after the 300th).
constexpr int worm_row(int legal_balls) { return legal_balls / engine::balls_per_over + 1; }

// One point: the side named `batting_team` (side 0 when it is the first
// name, else side 1 when it is the second) gets `runs` in the row of
// `legal_balls`, overwriting an earlier point of that row, and its score
// label becomes "runs/wickets". Returns the side fed, or -1 when neither
// side has that name or the row is outside 1 to 51 (nothing changes).
int add_worm_point(worm_data& worm, std::string_view batting_team, int legal_balls, int runs, int wickets);

// The point of the delivery just played in `state`: the side batting now,
// the legal balls of the innings, its runs and wickets.
int feed_worm(worm_data& worm, const engine::match_state& state);

}  // namespace bail::reports
