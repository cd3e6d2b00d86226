// The rules every finished match keeps, checked on the state that the
// match-end saving receives (before the reset).
#pragma once

#include <string>

#include "core/engine/match_state.h"

namespace bail::simstats {

// The first rule the finished match breaks, or an empty text.
std::string check_finished_match(const engine::match_state& finished);

}  // namespace bail::simstats
