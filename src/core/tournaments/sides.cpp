#include "core/tournaments/sides.h"

#include <algorithm>

#include "core/engine/selection.h"

namespace bail::tournaments {

std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<std::string>& chosen) {
    const std::string choose_another = " Please choose another team.";
    for (auto at = chosen.begin(); at != chosen.end(); ++at) {
        if (std::find(chosen.begin(), at, *at) != at) return *at + " is chosen twice." + choose_another;
        // A fixture plays the first team of that name in the file.
        const auto team = std::find_if(teams.begin(), teams.end(), [&](const db::team_rec& t) { return t.name == *at; });
        if (team == teams.end()) return *at + " is not a team of the current database." + choose_another;
        if (auto why = engine::short_side(team->players, team->name)) return *why + choose_another;
    }
    return std::nullopt;
}

}  // namespace bail::tournaments
