// The tri-series: a home team and two away teams, one to five round-robin
// stages at grounds of the home team, then a final between the top two of
// the points table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tournaments/table.h"

namespace bail::tournaments {

inline constexpr int max_tri_stages = 5;

// Row 0 the home team, rows 1 and 2 the two away teams, in the order of the
// set-up lists, which never changes. The notes carry the finalists (rows 0
// and 1) and the final's result line (row 2). Empty between tri-series.
using tri_table_rows = std::array<table_row, 3>;

struct tri_setup {
    std::array<std::string, 3> teams;  // home, first away, second away
    std::array<captaincy, 3> sides;
    int stages = 1;                   // 1 to 5
    std::vector<std::string> venues;  // the home team's grounds
};

// The sponsor of a tri-series at home in this country; "Pepsi" elsewhere.
std::string sponsor_of(const std::string& home_team);

// One league match: a venue from the list, the match, and its result in
// the table. The last-result fields stay as the match left them. Returns
// how the tri-series ends when the match did not finish (nothing is
// recorded), as play_fixture says.
std::optional<tournament_end> run_tri_match(tournament_context& ctx, tri_table_rows& table,
                                           const std::vector<std::string>& venues, const std::string& tri_team1,
                                           const std::string& tri_team2, captaincy side1, captaincy side2);

// The driver: reseed, names into the table, S stages of three matches
// (home v first away, home v second away, first away v second away), each
// followed by the closing steps (last result emptied, both run-rate entries
// reset, `show_table`), then the final between the two finalists of the
// last table, its result line into row 2's note, the closing steps again,
// and the table emptied. A match left without a result ends the tri-series
// there.
tournament_end run_tri_series(tournament_context& ctx, tri_table_rows& table, const tri_setup& setup,
                              const std::function<void()>& show_table);

// What the table window shows. Loading it sorts a copy of the table and
// writes the top two names into the notes of rows 0 and 1 (the finalists).
struct tri_view {
    std::string caption;  // sponsor + " Tri Series"
    std::string title;    // sponsor + " Tri Series - Table"
    tri_table_rows rows;  // in table order
    std::string final_line;    // "Final (from above table) - F1 vs F2"
    std::string final_result;  // row 2's note
};
tri_view load_tri_table(tri_table_rows& table);

}  // namespace bail::tournaments
