// The check every tournament's set-up makes before its first match: each
// chosen team must be able to take the field, and no team may be chosen
// twice (a series against itself, or a group holding one team twice, can
// never give a meaningful table).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/database/records.h"

namespace bail::tournaments {

// Why the tournament cannot start with `chosen` (team names, in the set-up
// window's order) from the database's `teams`, or nothing when it can. The
// first chosen team that is chosen again, that `teams` does not hold, or
// that has fewer than eleven named players, is named, as the single match's
// set-up names it.
std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<std::string>& chosen);

}  // namespace bail::tournaments
