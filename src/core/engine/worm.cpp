/*
 * Builds each match's worm, a per-side array of row scores, and feeds it one point per delivery.
 * Points are stored by side index and legal-ball row. Names are compared only to check that a worm
 * belongs to the match.
 */
#include "core/engine/worm.h"

#include "core/engine/match_state.h"
#include "core/util/number_text.h"

namespace bail::engine {

// A full innings' last legal ball must land in the last row, or its point would be refused.
static_assert(worm_row(balls_per_innings) == worm_rows);

worm_data new_worm(std::string batting_first, std::string bowling_first) {
    worm_data w;
    w.sides[0].team = std::move(batting_first);
    w.sides[1].team = std::move(bowling_first);
    return w;
}

// In the second innings the side now bowling batted first, so it goes in side 0.
worm_data new_worm(const match_state& s) {
    if (second_innings(s)) return new_worm(s.bowling_team_name, s.batting_team_name);
    return new_worm(s.batting_team_name, s.bowling_team_name);
}

std::string score_text(const worm_side& side) {
    return number_text(side.score_runs) + "/" + number_text(side.score_wickets);
}

bool add_worm_point(worm_data& worm, int side, int legal_balls, int runs, int wickets) {
    const int row = worm_row(legal_balls);
    // Negative ball counts and rows past the last are refused. For example, 306 balls gives row
    // 52.
    if (side < 0 || side > 1 || legal_balls < 0 || row > worm_rows) return false;
    worm_side& w = worm.sides[static_cast<std::size_t>(side)];
    // Balls 6 to 11 all fall in row 2, so each point overwrites the last one and row 2 ends with
    // the score after ball 11.
    w.runs[static_cast<std::size_t>(row - 1)] = runs;
    w.score_runs = runs;
    w.score_wickets = wickets;
    return true;
}

// The names may match in either order, since innings order is not known from the names alone.
bool worm_names_the_match(const worm_data& worm, const match_state& s) {
    const auto& sides = worm.sides;
    return (sides[0].team == s.batting_team_name && sides[1].team == s.bowling_team_name) ||
           (sides[0].team == s.bowling_team_name && sides[1].team == s.batting_team_name);
}

void record_worm_point(match_state& s) {
    add_worm_point(s.worm, second_innings(s) ? 1 : 0, s.inns.balls, s.live_runs, s.live_wickets);
}

}  // namespace bail::engine
