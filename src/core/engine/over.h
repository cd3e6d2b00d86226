// The match screen's driving operations: loading a match, playing an over,
// the computer-only simulation, and a person's changes between overs.
#pragma once

#include "core/engine/context.h"

namespace bail::engine {

// The match screen's load: screen values as on a fresh screen, over 1, the
// opening bowlers and openers (by the host's dialogs for a person's side,
// by the computer captain otherwise), the card names, the first panels and
// the clock. When the computer captains both sides the whole match is then
// simulated here (simulate_computer_match) and has ended on return.
void load_match(match_context& ctx);

// "Next Over": up to six legal balls with everything each ball brings; at
// the end of the over the summary, the clock, the change of ends and the
// projections, then the computer's bowling change. Returns early when the
// innings or the match ends during the over.
void play_over(match_context& ctx);

// Plays overs until the match has ended (at most 100 calls), reporting
// progress to the host before each.
void simulate_computer_match(match_context& ctx);

// A person's change of bowler between overs ("Change Bowler"): the bowler
// dialog with its change OK; sets `bowler`.
void human_change_bowler(match_context& ctx);

// A person's aggression dialogs: levels 1 to 5 for a batsman slot or a
// bowler slot (0 or 1). Anything else is refused (returns false).
bool set_batsman_aggression(match_state& state, int slot, int level);
bool set_bowler_aggression(match_state& state, int slot, int level);

// Rows of the two dialogs a person may choose.
bool batsman_selectable(const match_state& state, int position);
bool bowler_selectable(const match_state& state, bowler_dialog dialog, int number);

// A host for matches without a screen: announces nothing, shows nothing,
// and answers the one dialog a computer-only match can bring (a computer
// bowler on his full quota due to bowl again) with the best-ranked
// candidate who may bowl.
class computer_host : public match_host {
public:
    void announce(const std::string&, const std::string&) override {}
    void show_scorecard(const match_state&, scorecard_moment) override {}
    batsman_pick choose_batsman(const match_state& state, const std::string& title) override;
    int choose_bowler(const match_state& state, bowler_dialog dialog, const std::string& title) override;
    void show_fall_of_wicket(const match_state&, int) override {}
};

}  // namespace bail::engine
