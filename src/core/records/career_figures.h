// The rates that the profile, the career lists and the team records derive
// from a player's career. Each is rounded to two decimals, halves to even,
// from the exact ratio of the whole-number counts; nothing when the count it
// divides by is not positive.
#pragma once

#include <optional>
#include <string>

#include "core/records/career_stats.h"

namespace bail::records {

// runs / (innings - not_outs)
std::optional<double> batting_average(const player_stats_rec& p);
// runs x 100 / balls faced
std::optional<double> batting_strike_rate(const player_stats_rec& p);
// (fifties + hundreds) x 100 / innings
std::optional<double> fifty_plus_rate(const player_stats_rec& p);
// runs_given / wickets
std::optional<double> bowling_average(const player_stats_rec& p);
// balls_bowled / wickets
std::optional<double> bowling_strike_rate(const player_stats_rec& p);
// runs_given x 6 / balls_bowled
std::optional<double> economy_rate(const player_stats_rec& p);

// Overs from the legal balls bowled: "12.3", "0.0" before the first ball.
std::string overs_bowled_text(const player_stats_rec& p);
// Best bowling as wickets "/" runs: "4/23", "0/0" before the first wicket.
std::string best_figures_text(const player_stats_rec& p);

// A rate rounded to two decimals in its shortest form (45.5, 50, 33.33),
// or `undefined` when there is none.
std::string rate_or(const std::optional<double>& rate, const std::string& undefined);

}  // namespace bail::records
