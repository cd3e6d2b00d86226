// Adding a finished match to the career statistics: both elevens' batting,
// bowling and fielding, their hundreds, fifties, five-wicket innings and
// not-outs, and each player's best bowling and highest score.
#pragma once

#include <string>
#include <vector>

#include "core/engine/match_state.h"
#include "core/records/career_stats.h"
#include "core/util/result.h"

namespace bail::records {

// Adds the match to the table: first the side that batted second
// (`batting_team_name`), then the side that batted first. A missing team is
// appended, and so is every member of its eleven that the team's slots do
// not hold yet, in the order of the side's bowling card. A newcomer to a team
// whose 20 slots are full, or whose name its record has no room left for,
// gets no slot: everyone else's figures are added, and the players left out
// are returned, in the order met. Opponents' names that would make a team's
// record too long are shortened to fit (`fit_career_record`). A table with
// no room for another team is refused with a message, and is left as it was.
struct left_out_player {
    // Why he has no slot: his team's 20 slots are all taken, or there is a
    // slot but his name does not fit the team's record beside the others'.
    enum class reason { team_full, name_too_long };

    std::string team;
    std::string player;
    reason why = reason::team_full;
    bool operator==(const left_out_player&) const = default;
};
result<std::vector<left_out_player>> save_career_averages(team_stats& stats, const engine::match_state& finished);

}  // namespace bail::records
