// The career lists: the nine lists of the "Records" window, chosen by the
// record-list mode, and the top century makers. Every player of the career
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

// The record-list modes of the "Records" window.
enum career_list : int {
    highest_averages = 1,      // "Records - Highest Averages"
    most_runs = 2,             // "Records - Most Runs"
    highest_strike_rates = 3,  // "Records - Highest Strike Rate"
    fifty_plus_innings = 4,    // "Records - Innings% (50 or more)"
    most_wickets = 5,          // "Bowling Records - Most Wickets"
    best_economy = 6,          // "Bowling Records - Best Economy Rate"
    best_bowling_average = 7,  // "Bowling Records - Best Average"
    team_batting = 8,          // one team's batting averages, "<team> - Career Batting Records"
    team_bowling = 9,          // one team's wicket takers, "<team> - Career Bowling Records"
};

// The "Records" window for `record_mode` 1 to 9: caption, the ten column
// headings (player, key, then eight figures) and fifteen rows. `team_key`
// names the team of lists 8 and 9 (exact, case-sensitive); the others
// ignore it. Any other mode gives the window as it starts: caption
// "Records", the batting headings and fifteen hidden rows.
record_board career_board(const team_stats& stats, int record_mode, const std::string& team_key = {});

// "Top Century Makers": name, hundreds, matches, innings and runs, most
// hundreds first; a player without a hundred is hidden.
record_board century_board(const team_stats& stats);

}  // namespace bail::records
