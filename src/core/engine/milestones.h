// Milestones: a batsman's 50, 100, 150 and 200, a bowler's fifth wicket and
// the stands of 50 to 300, each announced once per match (keys are names).
#pragma once

#include "core/engine/context.h"

namespace bail::engine {

// The fifteen checks in their fixed order after a ball that did not end the
// innings. Announces through the host only when a person captains a side;
// the lists are kept in every match.
void check_milestones(match_context& ctx);

}  // namespace bail::engine
