// The checks a tournament makes of its sides against the teams file as it is
// now: at its set-up window's OK, each chosen team must be able to take the
// field, and no team may be chosen twice (a series against itself, or a
// group holding one team twice, can never give a meaningful table); before
// each fixture, both its teams must still be able to take the field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/database/records.h"

namespace bail::tournaments {

// Why the tournament cannot start with `chosen` (team names, in the set-up
// window's order; an empty name for a list without a choice) from the
// database's `teams`, or nothing when it can. The
// first chosen team that is chosen again, that `teams` no longer holds, or
// that has fewer than eleven named players, is named, as the single match's
// set-up names it.
std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<std::string>& chosen);

// Why the fixture `team1` v `team2` at `venue` cannot be played from the
// database's `teams` and `grounds`, or nothing when it can: "The match A v B
// cannot be played: " and the first of its teams that is gone or has fewer
// than eleven players, or else its venue gone from the grounds file.
std::optional<std::string> fixture_refusal(const std::vector<db::team_rec>& teams,
                                           const std::vector<db::ground_rec>& grounds, const std::string& team1,
                                           const std::string& team2, const std::string& venue);

}  // namespace bail::tournaments
