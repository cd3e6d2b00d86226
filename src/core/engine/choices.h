// The choices of batsmen and bowlers at the start of an innings and after a
// wicket, by the host's dialogs for a person's side or by the computer
// captain. Used by the match screen's load, the over and the innings change.
#pragma once

#include <string>

#include "core/engine/context.h"

namespace bail::engine {

// Asks the host until it names a bowler the dialog allows.
int ask_bowler(match_context& ctx, bowler_dialog dialog, const std::string& title);
// The batsman dialog: asks until the answer is allowed, then moves the
// chosen batsman to position last_batsman_in + 1 and sets the levels.
void ask_batsman(match_context& ctx, const std::string& title);

// `bowler` and `next_bowler` for a new innings.
void choose_opening_bowlers(match_context& ctx);
// The openers into positions 1 and 2 (`striker` 1, `non_striker` 2) and
// the computer's levels for them.
void choose_openers(match_context& ctx);

}  // namespace bail::engine
