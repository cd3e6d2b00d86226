/*
 * Builds the data of the runs-per-over chart. Each over's grid cells are summed into a bar with a
 * wicket flag, and the score caption and run rate come from the innings totals. `rate_height`
 * converts a run rate into twips for the level line.
 */
#include "core/reports/graphs.h"

#include <cmath>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::reports {
namespace {

std::string caption(const std::string& team, int runs, int wickets) {
    return team + "   ( " + number_text(runs) + "/" + number_text(wickets) + " )";
}

// Zero balls gives 0 instead of dividing. Otherwise the rate is runs times six over balls, to two
// decimals; for example, 245 runs off 300 balls gives 4.9.
double rate(int runs, int balls) { return balls == 0 ? 0.0 : round2_ratio(std::int64_t{runs} * 6, balls); }

}  // namespace

over_bars runs_per_over(const engine::ball_grid& grid) {
    over_bars bars;
    for (int k = 1; k <= engine::overs_per_innings; ++k) {
        over_bar& b = bars[static_cast<std::size_t>(k - 1)];
        for (const engine::grid_cell& c : grid[k].balls) {
            b.runs += c.runs();
            // One wicket cell is enough to mark the over; further wickets in the same over change
            // nothing.
            if (c.value == engine::grid_cell::wicket) b.wicket = true;
        }
    }
    return bars;
}

manhattan_chart manhattan_in_play(const engine::match_state& s) {
    return {caption(s.batting_team_name, s.live_runs, s.live_wickets), rate(s.live_runs, s.inns.balls),
            runs_per_over(s.over_balls)};
}

manhattan_chart manhattan_first_innings(const engine::match_state& s) {
    const engine::innings_totals& f = s.first_inns;
    // The first-innings side is named by `bowling_team_name`, because the sides have swapped since
    // that innings.
    return {caption(s.bowling_team_name, f.runs, f.wickets), rate(f.runs, f.balls), runs_per_over(s.over_balls_1st)};
}

int manhattan::rate_height(double run_rate) {
    // The rate is scaled by 165 twips a run and rounded half to even, so 6.0 gives 990 and 4.5
    // gives 742.5, which rounds to 742.
    return static_cast<int>(round_half_even(run_rate * twips_per_run));
}

}  // namespace bail::reports
