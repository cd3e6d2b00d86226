// The bilateral series: one to ten matches between a home team and an away
// team at grounds of the home team, and what its result window shows.
#pragma once

#include <string>
#include <vector>

#include "core/engine/match_state.h"
#include "core/tournaments/table.h"

namespace bail::tournaments {

inline constexpr int max_series_matches = 10;

// The series in play; entry i (from 1) is match i. Empty between series.
struct series_data {
    engine::one_based<std::string, 10> series_venue;
    engine::one_based<std::string, 11> series_winner;  // empty after a tie; entry 11 stays empty
    engine::one_based<std::string, 11> series_result;  // the margin text, "Match tied." after a tie
    // What the driver hands the result window before showing it.
    std::string team1;  // home team
    std::string team2;  // away team
    bool end_of_series = false;
};

struct series_setup {
    std::string home, away;
    captaincy home_side, away_side;
    int matches = 1;                  // 1 to 10
    std::vector<std::string> venues;  // the home team's grounds
};

// The series driver: reseeds, then for each match draws a venue, plays it
// with the home team first, keeps its winner, margin and venue, empties
// those three last-result fields and calls `show_result` (the result
// window, whose OK ends the series after the last match). Every match is
// played, even once the series is decided. A match left without a result
// ends the series there. The series data are empty again on return.
tournament_end run_series(tournament_context& ctx, series_data& data, const series_setup& setup,
                          const std::function<void()>& show_result);

// The result window's OK: after the last match of a series, empties the
// series and the three last-result fields the series uses.
void series_result_ok(series_data& data, engine::match_state& state);

// What the result window shows.
struct series_view {
    std::string title;  // "<team1> vs <team2> Series Result:"
    struct row {
        std::string left;   // "1st ODI - <venue>"
        std::string right;  // winner directly followed by the margin, or "Match tied."
    };
    std::vector<row> rows;  // the matches played so far
    std::string summary;    // who leads or has won, or "The series is tied a - b"
};
series_view view_series(const series_data& data);

// "st", "nd", "rd" or "th" for match numbers 1 to 10.
std::string match_suffix(int i);

}  // namespace bail::tournaments
