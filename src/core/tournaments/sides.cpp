/*
 * Checks tournament sides against the teams file. chosen_sides_refusal first applies the engine's
 * set-up check for sides played by name, then looks for a team chosen twice. fixture_refusal
 * checks team1, then team2, then the venue, and returns only the first fault, prefixed with the
 * match it belongs to.
 */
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
    // A missing team gives the engine's gone-side text; otherwise the engine's short-side check
    // decides.
    if (!team) return engine::gone_side(name);
    return engine::short_side(team->players, team->name);
}

}  // namespace

std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<engine::chosen_side>& chosen, int group_size) {
    if (auto why = engine::chosen_sides_refusal(teams, chosen, engine::played_as::named, group_size)) return why;
    // Each entry is looked for among the entries before it, so the second choice is the one
    // reported: for A, B, A the refusal names A at the third place.
    for (auto at = chosen.begin(); at != chosen.end(); ++at) {
        const auto same = [&at](const engine::chosen_side& side) { return side.name == at->name; };
        if (std::find_if(chosen.begin(), at, same) != at)
            return at->name + " is chosen twice. Please choose another team.";
    }
    return std::nullopt;
}

std::optional<std::string> fixture_refusal(const std::vector<db::team_rec>& teams,
                                           const std::vector<db::ground_rec>& grounds, const std::string& team1,
                                           const std::string& team2, const std::string& venue) {
    std::optional<std::string> why;
    // team2 is checked only when team1 passes, and the venue only when both teams pass.
    for (const std::string* name : {&team1, &team2})
        if (!why) why = side_fault(teams, *name);
    if (!why && !db::find_ground(grounds, venue)) why = engine::gone_ground(venue);
    if (!why) return std::nullopt;
    return "The match " + team1 + " v " + team2 + " cannot be played: " + *why;
}

}  // namespace bail::tournaments
