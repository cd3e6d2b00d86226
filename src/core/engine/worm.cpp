#include "core/engine/worm.h"

#include "core/engine/match_state.h"
#include "core/util/number_text.h"

namespace bail::engine {

static_assert(worm_row(balls_per_innings) == worm_rows);

worm_data new_worm(std::string batting_first, std::string bowling_first) {
    worm_data w;
    w.sides[0].team = std::move(batting_first);
    w.sides[1].team = std::move(bowling_first);
    return w;
}

worm_data new_worm(const match_state& s) {
    if (second_innings(s)) return new_worm(s.bowling_team_name, s.batting_team_name);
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

int feed_worm(worm_data& worm, const match_state& s) {
    return add_worm_point(worm, s.batting_team_name, s.inns.balls, s.live_runs, s.live_wickets);
}

bool worm_names_the_match(const worm_data& worm, const match_state& s) {
    const auto& sides = worm.sides;
    return (sides[0].team == s.batting_team_name && sides[1].team == s.bowling_team_name) ||
           (sides[0].team == s.bowling_team_name && sides[1].team == s.batting_team_name);
}

void record_worm_point(match_state& s) {
    // A reset match names no side; there is nothing to record.
    if (s.batting_team_name.empty() && s.bowling_team_name.empty()) return;
    if (!worm_names_the_match(s.worm, s)) s.worm = new_worm(s);
    feed_worm(s.worm, s);
}

}  // namespace bail::engine
