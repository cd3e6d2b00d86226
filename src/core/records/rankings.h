// The world ranking: the teams of the records book ordered by their success
// rate, the share of their recorded matches that they won. The "World
// Rankings" window lists the first ten; the team records window shows any
// team's position. Both use `team_ranking`, so they always agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/record_board.h"
#include "core/records/records_book.h"

namespace bail::records {

inline constexpr int world_ranking_rows = 10;

// A team's results as whole numbers (empty tallies count 0).
struct team_results {
    double home_won = 0, home_tied = 0, home_lost = 0;
    double away_won = 0, away_tied = 0, away_lost = 0;

    double home_played() const { return home_won + home_tied + home_lost; }
    double away_played() const { return away_won + away_tied + away_lost; }
    double played() const { return home_played() + away_played(); }
    double won() const { return home_won + away_won; }
    double lost() const { return home_lost + away_lost; }
    double tied() const { return home_tied + away_tied; }
};
team_results results_of(const team_result_values& team);

// won x 100 / played, rounded to two decimals, halves to even; nothing when
// nothing was played.
std::optional<double> win_percentage(double won, double played);

// The team's success rate: its win percentage over all its results; a tie
// counts as played and not won. A team without any result (the match-end
// update never writes one) has 0.
double success_rate(const team_result_values& team);

struct ranking_entry {
    std::string name;
    double rate = 0;  // the success rate
};

// Every team of the book, highest success rate first. Equal rates keep the
// book's order (the team that first completed a match ranks higher).
std::vector<ranking_entry> team_ranking(const records_book& book);

// The position (from 1) of the first entry of that exact name; 0 for none.
int ranking_position(const std::vector<ranking_entry>& ranking, const std::string& name);

// "World Rankings": ten rows of Rank, Team, Played, Won, Lost, Tied and
// Success % (the rate without a "%" sign); the rows after the last team are
// hidden. Each row's figures are those of the team it names, found by name
// in the book (the last of that name).
record_board world_rankings_board(const records_book& book);

}  // namespace bail::records
