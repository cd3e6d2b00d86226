// The two operations of the match state itself: loading the elevens from
// the match files and clearing the state after a match.
#pragma once

#include <filesystem>

#include "core/engine/match_state.h"
#include "core/util/result.h"

namespace bail::engine {

// Reads team1r.txt of the teams folder into `batting_side` and team2r.txt
// into `bowling_side`. Nothing else changes. A file that is missing, is no
// regular file, is damaged or holds fewer than eleven players is refused
// with a sentence for the person (db::read_playing_eleven), and both sides
// stay as they were: no match may start without its two elevens.
status load_sides(match_state& state, const std::filesystem::path& teams_folder);

// Clears the match after it has ended: the two sides' names and elevens,
// the ground and the conditions, the clock, both innings' cards, fall of
// wickets and grids, the first innings' commentary, the milestones and the
// computer's bowler candidates; the innings number goes back to 1 and both
// computer flags end true. Leaves alone the last result, `innings_over_flag`,
// the computer's opening bowlers, the worm (the next match starts its own)
// and the values the screen shows (live score, aggression, settled values,
// projection, panels).
//
// A pending bowling change is cleared too: it belongs to the finished match
// and must never be announced in the next one.
void reset_match(match_state& state);

}  // namespace bail::engine
