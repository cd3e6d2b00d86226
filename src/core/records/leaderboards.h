// The career lists: the nine lists of the "Records" window, and the top
// century makers. Every player of the career
// statistics (teams in file order, each team's slots in order; for the two
// one-team lists only the team named by the team selection) is ordered by
// the list's key, highest or lowest first, and the first fifteen fill the
// rows.
//
// The order is stable: players change places only when their keys differ,
// so equal keys keep the file order. A rate key is the rate rounded to two
// decimals, so 45.333... and 45.334 tie. A player whose rate is undefined
// takes a fixed key: 0 in the highest-first lists, 100 for the economy rate
// and 1000 for the bowling average; the list then hides his row where its
// rule says so.
#pragma once

#include <string>

#include "core/records/career_stats.h"
#include "core/records/record_board.h"

namespace bail::records {

inline constexpr int leaderboard_rows = 15;

// The lists of the "Records" window.
enum class career_list {
    highest_averages,      // "Records - Highest Averages"
    most_runs,             // "Records - Most Runs"
    highest_strike_rates,  // "Records - Highest Strike Rate"
    fifty_plus_innings,    // "Records - Innings% (50 or more)"
    most_wickets,          // "Bowling Records - Most Wickets"
    best_economy,          // "Bowling Records - Best Economy Rate"
    best_bowling_average,  // "Bowling Records - Best Average"
    team_batting,          // one team's batting averages, "<team> - Career Batting Records"
    team_bowling,          // one team's wicket takers, "<team> - Career Bowling Records"
};

// The "Records" window for `list`: caption, the ten column headings (player,
// key, then eight figures) and fifteen rows. `team_key` names the team of
// the two one-team lists (exact, case-sensitive); the others ignore it.
record_board career_board(const team_stats& stats, career_list list, const std::string& team_key = {});

// "Top Century Makers": name, hundreds, matches, innings and runs, most
// hundreds first; a player without a hundred is hidden.
record_board century_board(const team_stats& stats);

}  // namespace bail::records
