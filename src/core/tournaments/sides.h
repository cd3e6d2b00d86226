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
#include "core/engine/selection.h"

namespace bail::tournaments {

// Why the tournament cannot start with the sides `chosen` in its set-up
// window's places (in the window's order, counted in groups of `group_size`
// as engine::side_place counts them) from the database's `teams`, or nothing
// when it can: the refusals of the single match's set-up for sides played
// by name, as every fixture plays them (a side not there, in any place,
// before a side that cannot play), then the first team chosen a second
// time.
std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<engine::chosen_side>& chosen, int group_size = 0);

// Why the fixture `team1` v `team2` at `venue` cannot be played from the
// database's `teams` and `grounds`, or nothing when it can: "The match A v B
// cannot be played: " and the first of its teams that is gone or has fewer
// than eleven players, or else its venue gone from the grounds file.
std::optional<std::string> fixture_refusal(const std::vector<db::team_rec>& teams,
                                           const std::vector<db::ground_rec>& grounds, const std::string& team1,
                                           const std::string& team2, const std::string& venue);

}  // namespace bail::tournaments
