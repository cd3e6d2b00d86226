// Two believable elevens and a ground, built in code, for the engine's tests,
// the match screen's tests and the benchmarks.
#pragma once

#include <string>

#include "core/engine/match_state.h"

namespace bail::engine::testing {

inline db::player_rec player(std::string name, int bat_avg, float bowl_sr, float bowl_rpo, std::string bat_type,
                             std::string bowl_type, bool keeper = false) {
    db::player_rec p;
    p.name = std::move(name);
    p.bat_avg = static_cast<std::int16_t>(bat_avg);
    p.bowl_sr = bowl_sr;
    p.bowl_rpo = bowl_rpo;
    p.keeper = keeper;
    p.bat_type = std::move(bat_type);
    p.bowl_type = std::move(bowl_type);
    return p;
}

// An eleven in batting order; names start with the given prefix.
inline eleven_players make_eleven(const std::string& x) {
    eleven_players e;
    e[1] = player(x + ".Opener", 40, 150, 7.0f, "RH Opener", "Medium Pacer");
    e[2] = player(x + ".Second", 36, 160, 7.2f, "LH Opener", "Spinner");
    e[3] = player(x + ".Third", 42, 90, 5.9f, "RH Middle Order", "Spinner");
    e[4] = player(x + ".Fourth", 38, 120, 6.5f, "RH Middle Order", "Medium Pacer");
    e[5] = player(x + ".Fifth", 33, 60, 5.4f, "LH Middle Order", "Spinner");
    e[6] = player(x + ".Keeper", 27, 300, 9.0f, "RH Middle Order", "Medium Pacer", true);
    e[7] = player(x + ".Seventh", 22, 40, 4.9f, "RH Lower Order", "Medium Pacer");
    e[8] = player(x + ".Eighth", 15, 38, 4.6f, "LH Lower Order", "Spinner");
    e[9] = player(x + ".Ninth", 11, 32, 4.5f, "RH Lower Order", "Fast Bowler");
    e[10] = player(x + ".Tenth", 8, 33, 4.7f, "RH Lower Order", "Fast Bowler");
    e[11] = player(x + ".Last", 6, 35, 4.8f, "RH Lower Order", "Fast Bowler");
    return e;
}

// A batting-card line with runs and balls.
inline batting_entry line(std::string name, int runs, int balls) {
    batting_entry e;
    e.name = std::move(name);
    e.runs = static_cast<std::int16_t>(runs);
    e.balls = static_cast<std::int16_t>(balls);
    return e;
}

inline db::ground_rec test_ground() { return {"Neutral", "Test Oval", 2, 2, 2, 2, 2, 930}; }

// A match set up as the team selection leaves it: names, flags, ground,
// conditions and both elevens.
inline void set_up_match(match_state& s, bool first_cpu = true, bool second_cpu = true) {
    s.batting_team_name = "North Islands";
    s.bowling_team_name = "Southland";
    s.batting_cpu = first_cpu;
    s.bowling_cpu = second_cpu;
    s.batting_side = make_eleven("N");
    s.bowling_side = make_eleven("S");
    s.match_ground = test_ground();
    s.weather = 2;
    s.outfield = 2;
}

}  // namespace bail::engine::testing
