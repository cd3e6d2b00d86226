// The data behind the two graph windows.
//
// `runs_per_over_graph` (runs per over): for each innings fifty bars, one per over, each
// with the runs of the over's six grid entries and a marker when a wicket
// fell in it, and the innings' run rate as a level line. The geometry of the
// window (twips, y downwards) is here too, so that it is tested with the
// numbers.
//
// `worm_graph` (the worm graph): the running score of both sides, which the
// match records after every delivery (engine/worm.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/match_state.h"
#include "core/engine/worm.h"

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
// The match keeps its own worm (engine/worm.h); the window draws it.

using engine::add_worm_point;
using engine::new_worm;
using engine::score_text;
using engine::worm_data;
using engine::worm_row;
using engine::worm_rows;
using engine::worm_side;

}  // namespace bail::reports
