// What the operations of a match work with: the state, the random source,
// the host that stands for the screen and the person, and the match-end
// saving (none wired in: the finished match is not saved).
#pragma once

#include "core/engine/match_host.h"
#include "core/engine/match_saver.h"
#include "core/engine/match_state.h"
#include "core/engine/random_source.h"

namespace bail::engine {

struct match_context {
    match_state& state;
    random_source& random;
    match_host& host;
    match_saver* saver = nullptr;
};

// A person captains at least one of the two sides.
inline bool person_plays(const match_state& s) { return !s.batting_cpu || !s.bowling_cpu; }

}  // namespace bail::engine
