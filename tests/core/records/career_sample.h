// Careers for the record-screen tests: a player built from the few counts a
// test cares about, and a table of teams.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/records/career_stats.h"

namespace bail::records::testing {

struct career {
    std::string name;
    int matches = 1, innings = 0, not_outs = 0, runs = 0, balls = 0;
    int wickets = 0, balls_bowled = 0, runs_given = 0;
    int hundreds = 0, fifties = 0;
};

inline player_stats_rec player(const career& c) {
    player_stats_rec p;
    p.name = c.name;
    p.matches = c.matches;
    p.innings = c.innings;
    p.not_outs = c.not_outs;
    p.runs = c.runs;
    p.balls = c.balls;
    p.wickets = c.wickets;
    p.balls_bowled = c.balls_bowled;
    p.runs_given = c.runs_given;
    p.hundreds = c.hundreds;
    p.fifties = c.fifties;
    return p;
}

inline team_stats_rec team(const std::string& name, const std::vector<player_stats_rec>& players) {
    team_stats_rec t;
    t.name = name;
    t.player_count = static_cast<std::int16_t>(players.size());
    for (std::size_t j = 0; j < players.size(); ++j) t.players[j] = players[j];
    return t;
}

}  // namespace bail::records::testing
