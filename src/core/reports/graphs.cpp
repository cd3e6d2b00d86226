#include "core/reports/graphs.h"

#include <cmath>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::reports {
namespace {

std::string caption(const std::string& team, int runs, int wickets) {
    return team + "   ( " + number_text(runs) + "/" + number_text(wickets) + " )";
}

double rate(int runs, int balls) { return balls == 0 ? 0.0 : round2_ratio(std::int64_t{runs} * 6, balls); }

}  // namespace

over_bars runs_per_over(const engine::ball_grid& grid) {
    over_bars bars;
    for (int k = 1; k <= engine::overs_per_innings; ++k) {
        over_bar& b = bars[static_cast<std::size_t>(k - 1)];
        for (const engine::grid_cell& c : grid[k].balls) {
            b.runs += c.runs();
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
    return {caption(s.bowling_team_name, f.runs, f.wickets), rate(f.runs, f.balls), runs_per_over(s.over_balls_1st)};
}

int manhattan::rate_height(double run_rate) {
    return static_cast<int>(round_half_even(run_rate * twips_per_run));
}

worm_data new_worm(std::string batting_first, std::string bowling_first) {
    worm_data w;
    w.sides[0].team = std::move(batting_first);
    w.sides[1].team = std::move(bowling_first);
    return w;
}

worm_data new_worm(const engine::match_state& s) {
    if (engine::second_innings(s)) return new_worm(s.bowling_team_name, s.batting_team_name);
    return new_worm(s.batting_team_name, s.bowling_team_name);
}

int add_worm_point(worm_data& worm, std::string_view batting_team, int legal_balls, int runs, int wickets) {
    int side = -1;
    if (batting_team == worm.sides[0].team)
        side = 0;
    else if (batting_team == worm.sides[1].team)
        side = 1;
    const int row = worm_row(legal_balls);
    if (side < 0 || legal_balls < 0 || row > worm_rows) return -1;
    worm_side& w = worm.sides[static_cast<std::size_t>(side)];
    w.runs[static_cast<std::size_t>(row - 1)] = runs;
    w.score = number_text(runs) + "/" + number_text(wickets);
    return side;
}

int feed_worm(worm_data& worm, const engine::match_state& s) {
    return add_worm_point(worm, s.batting_team_name, s.inns.balls, s.live_runs, s.live_wickets);
}

}  // namespace bail::reports
