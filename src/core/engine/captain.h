// The computer captain: the toss, the batting order, the batting and
// bowling aggression, the opening bowlers and the bowling changes.
#pragma once

#include <optional>
#include <string>

#include "core/engine/context.h"

namespace bail::engine {

// --- Toss --------------------------------------------------------------------

// The toss window as the computer prepares it when the first-listed side
// (`batting_team_name`) is the computer's and the second a person's.
struct toss_setup {
    bool computer_won = false;
    bool computer_bats = false;   // meaningful when computer_won
    std::string message;          // "X have won the toss.They have elected to bat first." ...
    std::string person_side;      // the person's side (bowling_team_name)
    std::string computer_side;    // the computer's side (batting_team_name)
    bool bat_enabled = true;      // the person may choose to bat
    bool bowl_enabled = true;     // the person may choose to bowl
};
// Reseeds, then draws who wins and, for the computer, what it chooses.
toss_setup cpu_toss(const match_state& state, random_source& random);

// --- Batting -------------------------------------------------------------------

// Moves the computer's next batsman to position last_batsman_in + 1 (the
// first opener left, else the best middle-order average, else the best
// lower-order one) and sets last_batsman_in to the higher of striker and
// non_striker. The caller then makes that position the new batsman.
void cpu_next_batsman(match_state& state);

// The batting level's base and one batsman's level, as the formulas give
// them (the level clamped to 1 to 5).
double batting_base(const match_state& state);
int batting_level(const match_state& state, double base, int position);
// Sets both batting levels (slot 0 = the lower batting position).
void cpu_batting_aggression(match_state& state);

// The first-innings projection as the computer reads it: the number, or
// 300 where the panel showed "-".
double projection_value(const match_state& state);

// --- Bowling -------------------------------------------------------------------

// Reseeds, ranks the eleven into `cpu.bowler_candidates` and sets `bowler`
// and `next_bowler`.
void cpu_opening_bowlers(match_state& state, random_source& random);

// The best-ranked candidate that qualifies (types compared exactly; both
// types empty accept only an empty type, so the second pass without the
// type decides), recording the pending change. Returns `outgoing`, with no
// change recorded, when nobody qualifies (impossible with eleven players).
int find_bowler(match_state& state, const std::string& type_a, const std::string& type_b,
                int other_end, int outgoing, int min_balls, int max_balls, int keep_out_1,
                int keep_out_2);

// At an over end while the computer bowls (ends already exchanged):
// announces a pending change (when a person bats), records the opening
// pair, may replace `next_bowler`, and sets slot 0 of `bowl_aggression`.
void cpu_bowling_change(match_context& ctx);

// The bowling level of the computer's bowler for the coming over.
int bowling_level(const match_state& state);

}  // namespace bail::engine
