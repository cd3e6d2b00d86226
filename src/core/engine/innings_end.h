// The end of an innings, the change to the second innings, and the end of
// the match with its result and saving.
#pragma once

#include "core/engine/context.h"

namespace bail::engine {

// True when the innings in play has ended: 300 legal balls, or the tenth
// wicket (`all_out_flag`).
bool innings_complete(const match_state& state);
// True in the second innings once the chase has passed the first total.
bool target_passed(const match_state& state);

// After every ball: ends the first innings (scorecard, then the second
// innings), or the match (result, scorecard, saving, reset) when the second
// innings ends or the target is passed. Sets `innings_over_flag` when it
// has ended either.
void check_innings_end(match_context& ctx);

// Moves the finished first innings into the first-innings copies, exchanges
// the sides and sets up the chase with new opening bowlers and openers.
void start_second_innings(match_context& ctx);

// After the result: the second innings' unbroken stand, the match-end
// saving, the screen values to 0, closing the screen when a person played,
// and the reset.
void finish_match(match_context& ctx);

// The run-rate differences: the side batting first and the side batting
// second. A chase won before its first legal ball takes the fifty-over form.
struct run_rate_difference {
    double first = 0;
    double second = 0;
};
run_rate_difference net_run_rates(int first_runs, int second_runs, int second_balls, bool chase_won);

}  // namespace bail::engine
