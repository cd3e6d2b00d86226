// The fall of a wicket and how the batsman is out. The batsman out is
// always the striker.
#pragma once

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"

namespace bail::engine {

// Fills `fow[live_wickets]` (live_wickets already counts this wicket): the
// score, the two batsmen, the stand and the legal balls at the fall
// (`inns.balls` + 1, the wicket ball included).
void record_wicket_fall(match_state& state);

// Draws the mode of dismissal and writes the striker's `how_out` and
// `fielder`. Sets `run_out` to true for a run out (the bowler is then not
// credited) and never sets it back to false. Does not reseed.
void choose_dismissal(match_state& state, random_source& random, bool& run_out);

}  // namespace bail::engine
