/*
 * Orders the records book's teams by success rate and lays out the "World Rankings" board. Each
 * team's six home and away tallies are read as numbers, summed into played and won, and turned
 * into a rounded percentage. The one ranking built from them fills the board rows and answers
 * position lookups.
 */
#include "core/records/rankings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::records {
namespace {

using tv = team_result_values;

// Finite, whole and below 1e12 in size, so casting to a 64-bit integer and multiplying by 100
// cannot overflow.
bool whole(double x) { return std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e12; }

}  // namespace

team_results results_of(const team_result_values& team) {
    team_results r;
    r.home_won = value_number(team[tv::home_won]);
    r.home_tied = value_number(team[tv::home_tied]);
    r.home_lost = value_number(team[tv::home_lost]);
    r.away_won = value_number(team[tv::away_won]);
    r.away_tied = value_number(team[tv::away_tied]);
    r.away_lost = value_number(team[tv::away_lost]);
    return r;
}

// Example: 2 won of 3 played gives round2_ratio(200, 3), that is 66.67; 0 played gives nothing, as
// does an infinite or NaN tally.
std::optional<double> win_percentage(double won, double played) {
    if (played == 0 || !std::isfinite(won) || !std::isfinite(played)) return std::nullopt;
    // The tallies are whole numbers held as doubles: decide the rounding on
    // the exact ratio.
    if (whole(won) && whole(played))
        return round2_ratio(static_cast<std::int64_t>(won) * 100, static_cast<std::int64_t>(played));
    // Fractional or very large tallies fall back to rounding the double quotient.
    return round2(won * 100 / played);
}

double success_rate(const team_result_values& team) {
    const team_results r = results_of(team);
    return win_percentage(r.won(), r.played()).value_or(0);
}

std::vector<ranking_entry> team_ranking(const records_book& book) {
    std::vector<ranking_entry> ranking;
    ranking.reserve(book.teams.size());
    for (const team_result_values& team : book.teams) ranking.push_back({team.name(), success_rate(team)});
    // Stable with a strict greater-than, so equal rates never swap: rates 50, 75, 50 become 75,
    // then the first 50, then the second.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const ranking_entry& a, const ranking_entry& b) { return a.rate > b.rate; });
    return ranking;
}

int ranking_position(const std::vector<ranking_entry>& ranking, const std::string& name) {
    for (std::size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

record_board world_rankings_board(const records_book& book) {
    record_board board;
    board.caption = "World Rankings";
    board.headers = {"Rank", "Team", "Played", "Won", "Lost", "Tied", "Success %"};
    const std::vector<ranking_entry> ranking = team_ranking(book);
    for (int p = 1; p <= world_ranking_rows; ++p) {
        board_row row;
        // Every row, hidden or not, gets one empty cell per heading, so each column can be filled
        // the same way.
        row.cells.assign(board.headers.size(), std::string());
        // Rows past the last team stay invisible: with four teams, rows 5 to 10 are blank.
        if (static_cast<std::size_t>(p) <= ranking.size()) {
            const ranking_entry& entry = ranking[static_cast<std::size_t>(p - 1)];
            row.visible = true;
            row.cells[0] = number_text(p);
            row.cells[1] = entry.name;
            row.cells[6] = rate_text(entry.rate);
            const team_result_values* team = nullptr;
            for (const team_result_values& t : book.teams)
                if (t.name() == entry.name) team = &t;
            if (team) {
                const team_results r = results_of(*team);
                row.cells[2] = number_text(r.played());
                row.cells[3] = number_text(r.won());
                row.cells[4] = number_text(r.lost());
                row.cells[5] = number_text(r.tied());
            }
        }
        board.rows.push_back(std::move(row));
    }
    return board;
}

}  // namespace bail::records
