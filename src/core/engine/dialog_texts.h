// The texts of the match screen's small dialogs: the batsman and bowler
// choices, the aggression dialog and the batsman details at a fall of
// wicket. The panels of the screen itself are in panels.h.
#pragma once

#include <string>
#include <string_view>

#include "core/database/records.h"
#include "core/engine/match_state.h"

namespace bail::engine {

// The bowler dialog's "Skill": 100 less the strike rate, to a whole number
// (halves to even); it can be negative.
std::string bowler_skill_text(const db::player_rec& p);
// The bowler dialog's "R.P.O": the runs per over in their shortest form.
std::string bowler_rpo_text(const db::player_rec& p);

// Runs per hundred balls, two decimals, halves to even ("125", "66.67").
// The balls must not be 0.
std::string strike_rate_text(int runs, int balls);

// The aggression dialog's strike rate of a batsman: " - " before his first ball.
std::string aggression_strike_rate_text(const batting_entry& e);

// The aggression dialog's line on the innings, for the side batting now
// under its abbreviation: "Ind are 112/3 from 34.2 Overs at 3.26 runs per
// over." ("... at 0.00 runs per over." before the first legal ball).
std::string aggression_innings_line(const match_state& s, std::string_view abbreviation);

// The top line of the batsman details at a fall of wicket: name, fielder
// part, bowler part, runs and balls ("A.Kowal  c B.Nowak  b C.Quill  23 (31).").
std::string fall_of_wicket_line(const batting_entry& e);

}  // namespace bail::engine
