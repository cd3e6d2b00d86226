#include "core/tournaments/sides.h"

#include <algorithm>

#include "core/database/teams_file.h"
#include "core/engine/selection.h"

namespace bail::tournaments {
namespace {

// Why the team of this name cannot take the field, or nothing. A fixture
// plays the first team of that name in the file.
std::optional<std::string> side_fault(const std::vector<db::team_rec>& teams, const std::string& name) {
    const db::team_rec* team = db::find_team(teams, name);
    if (!team) return engine::gone_side(name);
    return engine::short_side(team->players, team->name);
}

}  // namespace

std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<std::string>& chosen) {
    // A list without a choice: the file had no teams when it was listed.
    if (std::find(chosen.begin(), chosen.end(), std::string()) != chosen.end()) {
        if (teams.empty()) return "There are no teams in this database.";
        return "The teams file has changed since the teams were listed. Please choose the teams again.";
    }
    for (auto at = chosen.begin(); at != chosen.end(); ++at) {
        if (std::find(chosen.begin(), at, *at) != at) return *at + " is chosen twice. Please choose another team.";
        const db::team_rec* team = db::find_team(teams, *at);
        if (!team) return engine::gone_side(*at) + " Please choose the teams again.";
        if (auto why = engine::short_side(team->players, team->name)) return *why + " Please choose another team.";
    }
    return std::nullopt;
}

std::optional<std::string> fixture_refusal(const std::vector<db::team_rec>& teams, const std::string& team1,
                                           const std::string& team2) {
    for (const std::string* name : {&team1, &team2})
        if (auto why = side_fault(teams, *name))
            return "The match " + team1 + " v " + team2 + " cannot be played: " + *why;
    return std::nullopt;
}

}  // namespace bail::tournaments
