// A records-book team for the record-screen tests: a new team as the
// match-end update adds it, with the result tallies a test sets.
#pragma once

#include <string>

#include "core/records/records_book.h"

namespace bail::records::testing {

struct tallies {
    double home_won = 0, home_tied = 0, home_lost = 0, away_won = 0, away_tied = 0, away_lost = 0;
};

inline team_result_values book_team(const std::string& name, const tallies& t = {}) {
    using tv = team_result_values;
    team_result_values v;
    v[tv::team] = name;
    v[tv::low_for_runs] = no_lowest_total;
    v[tv::low_against_runs] = no_lowest_total;
    // A tally that never moved stays empty, as on file.
    const auto set = [&](tv::value k, double n) {
        if (n != 0) v[k] = n;
    };
    set(tv::home_won, t.home_won);
    set(tv::home_tied, t.home_tied);
    set(tv::home_lost, t.home_lost);
    set(tv::away_won, t.away_won);
    set(tv::away_tied, t.away_tied);
    set(tv::away_lost, t.away_lost);
    return v;
}

}  // namespace bail::records::testing
