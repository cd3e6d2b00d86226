// A bare finished match for the rule tests: two elevens named on their
// bowling cards ("A 1" to "A 11" batted first, "B 1" to "B 11" second), no
// batting, no bowling, no score; each test sets the lines it needs.
#pragma once

#include <string>

#include "core/engine/match_state.h"

namespace bail::records::testing {

inline engine::match_state small_match(const std::string& first = "A", const std::string& second = "B",
                                       const std::string& home_team = "Neutral") {
    engine::match_state m;
    m.innings = 2;
    m.bowling_team_name = first;
    m.batting_team_name = second;
    m.match_ground.home_team = home_team;
    m.match_ground.name = "Ground";
    for (int k = 1; k <= engine::players_per_side; ++k) {
        m.bowl_card[k].name = first + " " + std::to_string(k);      // the first side's eleven
        m.bowl_card_1st[k].name = second + " " + std::to_string(k);  // the second side's eleven
    }
    return m;
}

// The batting line at position k of the first (bat_card_1st) or the second
// (bat_card) innings, named after the eleven's k-th player.
inline engine::batting_entry& bat(engine::match_state& m, bool second_innings, int k, int runs,
                                  const std::string& how_out = " b someone") {
    engine::batting_entry& e = second_innings ? m.bat_card[k] : m.bat_card_1st[k];
    e.name = (second_innings ? m.bowl_card_1st[k] : m.bowl_card[k]).name;
    e.runs = static_cast<std::int16_t>(runs);
    e.balls = static_cast<std::int16_t>(runs + 10);
    e.how_out = how_out;
    return e;
}

// The bowling of the first side's player k (in the second innings) or of
// the second side's (in the first).
inline engine::bowling_entry& bowl(engine::match_state& m, bool first_side, int k, int wickets, int runs) {
    engine::bowling_entry& e = first_side ? m.bowl_card[k] : m.bowl_card_1st[k];
    e.wickets = static_cast<std::int16_t>(wickets);
    e.runs = static_cast<std::int16_t>(runs);
    e.balls = 60;
    return e;
}

inline void set_totals(engine::match_state& m, int first_runs, int first_wickets, int second_runs,
                       int second_wickets) {
    m.first_inns.runs = static_cast<std::int16_t>(first_runs);
    m.first_inns.wickets = static_cast<std::int16_t>(first_wickets);
    m.first_inns.balls = 300;
    m.live_runs = static_cast<std::int16_t>(second_runs);
    m.live_wickets = static_cast<std::int16_t>(second_wickets);
    m.inns.balls = 280;
    if (second_runs > first_runs) {
        m.last_winner = m.batting_team_name;
        m.last_loser = m.bowling_team_name;
    } else if (second_runs < first_runs) {
        m.last_winner = m.bowling_team_name;
        m.last_loser = m.batting_team_name;
    }
}

}  // namespace bail::records::testing
