// Plays many seeded computer-versus-computer matches on a database and
// gathers their numbers: the engine's statistics bench.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/database/match_files.h"
#include "core/database/records.h"
#include "core/engine/match_saver.h"
#include "core/util/result.h"

namespace bail::simstats {

struct database {
    std::vector<db::team_rec> teams;
    std::vector<db::ground_rec> grounds;
};

// The teams file and the grounds file beside it. At least two teams with
// players are needed; a team without players is left out, and a team with
// one to ten named players refuses the database (its name in the message).
result<database> load_database(const std::filesystem::path& team_path);

// The eleven simstats fields from a squad: the best keeper by batting
// average, the five best batsmen (openers and middle order, not keepers),
// then the five best bowlers by strike rate among the rest, filled up in
// squad order when the squad is short of any; listed in squad order.
db::eleven pick_eleven(const db::team_rec& team);

// The seed of match m (from 1) of a run with this seed.
std::uint64_t match_seed(std::uint64_t run_seed, int m);

struct match_numbers {
    std::string first_team, second_team, ground;
    int runs[2] = {0, 0}, wickets[2] = {0, 0}, balls[2] = {0, 0}, extras[2] = {0, 0};
    bool first_won = false, tie = false;
    std::string save_notice;  // the saving's word on a match saved with players left out
};

// One match from its seed: random pairing, ground, conditions and toss
// from the seed, then the whole match. Fills `numbers` and returns the
// first broken rule (empty when none).
// With `saver`, each finished match that keeps the rules is also saved
// through it (a failed save is reported as the match's problem).
std::string play_one(const database& db, std::uint64_t seed, match_numbers& numbers,
                     engine::match_saver* saver = nullptr);

struct run_report {
    std::vector<match_numbers> matches;
    std::string failure;  // empty when every match kept every rule
    std::vector<std::string> warnings;  // matches saved with players left out of the careers
    int failing_match = 0;
    std::uint64_t failing_seed = 0;
    std::int64_t total_runs = 0, total_wickets = 0, total_balls = 0;
};

run_report run_matches(const database& db, int count, std::uint64_t seed, engine::match_saver* saver = nullptr);

// The printed summary, ending with "signature: <runs> <wickets> <balls>".
std::string summary_text(const run_report& report);

}  // namespace bail::simstats
