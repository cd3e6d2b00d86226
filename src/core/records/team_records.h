// What the "Team Records" window shows for one team of the records book:
// its results at home, away and in all with their success percentages, its
// four record totals, its place in the world ranking, and its best players
// from the career statistics.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/career_stats.h"
#include "core/records/rankings.h"
#include "core/records/records_book.h"

namespace bail::records {

struct team_record_texts {
    std::string title;  // "Team Records - " and the team's name
    // Rows home, away, total; columns played, won, lost, tied, success %
    // ("75%", "66.67%", "0%"; "  -  " when nothing was played there).
    std::array<std::array<std::string, 5>, 3> results;
    std::string high_for;      // "287 vs Kenya at Nairobi"
    std::string low_for;       // "Not available" before it was first all out
    std::string high_against;  // "301 by India at Nairobi"
    std::string low_against;   // "Not available" before it first bowled a side out
    std::string world_ranking;  // "World Ranking : 3"
    // The best players of the team's career entry; all empty when the career
    // statistics have no entry of that name.
    std::string highest_score;  // "S.Quill  134* vs Kenya"
    std::string most_runs;      // "S.Quill  812 runs from 14 matches"
    std::string best_bowling;   // "T.Ames  4/30 vs Kenya"
    std::string most_wickets;   // "T.Ames  21 wickets from 14 matches"
};

// The texts for `team` (a team of the book). `ranking` is the book's
// team_ranking. `career` is the career statistics, or nullptr when they could
// not be read (the best-player lines are then empty). Among players with
// equal figures the first in the team's career entry is named; best bowling
// is more wickets, then fewer runs. The last career entry of the team's
// name counts.
team_record_texts team_record(const team_result_values& team, const std::vector<ranking_entry>& ranking,
                              const team_stats* career);

}  // namespace bail::records
