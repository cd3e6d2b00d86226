// What the tournament tests share: squads made up for the purpose, a
// headless computer match through the engine, and a scripted match player
// that writes chosen results into the last-result fields as the engine
// would.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/database/records.h"
#include "core/engine/over.h"
#include "core/engine/random_source.h"
#include "core/tournaments/table.h"

namespace bail::test {

inline db::team_rec make_team(const std::string& name, int strength = 0) {
    db::team_rec t;
    t.name = name;
    t.player_count = 15;
    for (int k = 0; k < 15; ++k) {
        auto& p = t.players[static_cast<std::size_t>(k)];
        p.name = name + " Player" + std::to_string(k + 1);
        p.bat_type = k < 2 ? "RH Opener" : (k < 7 ? "LH Middle Order" : "RH Lower Order");
        p.bat_avg = static_cast<std::int16_t>(40 + strength - 2 * k);
        p.bowl_sr = 25.0f + static_cast<float>(k) - static_cast<float>(strength) / 2;
        p.bowl_rpo = 5.2f + 0.1f * static_cast<float>(k);
        p.keeper = k == 0;
        p.bowl_type = k % 2 ? "Spinner" : "Fast Bowler";
        p.morale = "Okay";
    }
    return t;
}

inline db::ground_rec make_ground(const std::string& home, const std::string& name) {
    db::ground_rec g;
    g.home_team = home;
    g.name = name;
    g.pitch = 2;
    g.bounce = 3;
    g.start_time = 930;
    return g;
}

// A computer-against-computer fixture.
inline tournaments::fixture fx(std::string team1, std::string team2, std::string venue) {
    return {std::move(team1), std::move(team2), std::move(venue), tournaments::captaincy::computer(),
            tournaments::captaincy::computer()};
}

// Plays every fixture as a whole computer match through the engine, at the
// ground named by the fixture, on a seeded source: the same tournament
// every run. Keeps every fixture it was asked to play.
struct headless_player {
    engine::match_state& state;
    engine::random_source& random;
    std::map<std::string, db::team_rec> teams;
    std::vector<db::ground_rec> grounds;
    std::vector<tournaments::fixture> played;

    engine::match_outcome operator()(const tournaments::fixture& f) {
        played.push_back(f);
        const db::team_rec* first = &teams.at(f.team1);
        const db::team_rec* second = &teams.at(f.team2);
        engine::match_state& s = state;
        s.match_ground = {};
        for (const auto& g : grounds)
            if (g.name == f.venue) s.match_ground = g;
        s.weather = 2;
        s.outfield = 2;
        if (random.whole(2, 0) == 1) std::swap(first, second);  // the toss
        s.batting_team_name = first->name;
        s.bowling_team_name = second->name;
        s.batting_cpu = s.bowling_cpu = true;
        for (int i = 1; i <= engine::players_per_side; ++i) {
            s.batting_side[i] = first->players[static_cast<std::size_t>(i - 1)];
            s.bowling_side[i] = second->players[static_cast<std::size_t>(i - 1)];
        }
        engine::computer_host host;
        engine::match_context ctx{s, random, host, nullptr};
        engine::load_match(ctx);
        return engine::match_outcome::finished;
    }
};

// One scripted outcome: who won (team1, team2 or nobody) and the margin.
enum class outcome { first_wins, second_wins, tie, unfinished };

// Writes a result as the engine leaves it, with team1 batting first: a win
// by team1 is by `runs` runs and gives it (runs / 50) of run rate; a win by
// team2 is "by 5 wickets" with a difference of `rate`.
inline void write_result(engine::match_state& s, const tournaments::fixture& f, outcome o, double rate = 0.5) {
    s.last_venue = f.venue;
    s.nrr_first.team = f.team1;
    s.nrr_second.team = f.team2;
    switch (o) {
        case outcome::first_wins:
            s.last_winner = f.team1;
            s.last_loser = f.team2;
            s.last_result = "  won by  " + std::to_string(static_cast<int>(rate * 50)) + "  runs";
            s.nrr_first.nrr = rate;
            s.nrr_second.nrr = -rate;
            break;
        case outcome::second_wins:
            s.last_winner = f.team2;
            s.last_loser = f.team1;
            s.last_result = "  won by  5  wickets ";
            s.nrr_first.nrr = -rate;
            s.nrr_second.nrr = rate;
            break;
        case outcome::tie:
            s.last_winner.clear();
            s.last_loser.clear();
            s.last_result = "Match tied.";
            s.nrr_first.nrr = 0.0;
            s.nrr_second.nrr = -0.0;
            break;
        case outcome::unfinished:
            break;
    }
}

// Answers fixtures from a script, in order; past its end team1 wins. An
// unfinished match leaves the last-result fields as they were.
struct scripted_player {
    engine::match_state& state;
    std::vector<std::pair<outcome, double>> script;
    std::vector<tournaments::fixture> played;

    engine::match_outcome operator()(const tournaments::fixture& f) {
        const std::size_t n = played.size();
        played.push_back(f);
        const auto step = n < script.size() ? script[n] : std::pair{outcome::first_wins, 0.5};
        write_result(state, f, step.first, step.second);
        return step.first == outcome::unfinished ? engine::match_outcome::unfinished : engine::match_outcome::finished;
    }
};

}  // namespace bail::test
