/*
 * Derives career rates and figure texts from a player's whole-number counts. Every rate goes
 * through `ratio`, which gives nothing for a non-positive divisor and otherwise rounds through
 * `round2_ratio`. `rate_or` turns the result into text or the caller's placeholder.
 */
#include "core/records/career_figures.h"

#include <cstdint>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::records {
namespace {

// A zero or negative denominator, such as no completed innings, gives no value rather than a
// division.
std::optional<double> ratio(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 1) return std::nullopt;
    return round2_ratio(numerator, denominator);
}

}  // namespace

std::optional<double> batting_average(const player_stats_rec& p) {
    // The subtraction is done in 64 bits. With 300 runs, 10 innings and 4 not outs, the average is
    // 300 / 6 = 50.
    return ratio(p.runs, std::int64_t{p.innings} - p.not_outs);
}

std::optional<double> batting_strike_rate(const player_stats_rec& p) {
    // Runs are widened before multiplying by 100, so large totals cannot overflow. For example, 90
    // runs from 60 balls gives 150.
    return ratio(std::int64_t{p.runs} * 100, p.balls);
}

std::optional<double> fifty_plus_rate(const player_stats_rec& p) {
    return ratio((std::int64_t{p.fifties} + p.hundreds) * 100, p.innings);
}

std::optional<double> bowling_average(const player_stats_rec& p) { return ratio(p.runs_given, p.wickets); }

std::optional<double> bowling_strike_rate(const player_stats_rec& p) { return ratio(p.balls_bowled, p.wickets); }

std::optional<double> economy_rate(const player_stats_rec& p) {
    // With 30 runs given from 24 balls, the rate is 30 × 6 / 24 = 7.5.
    return ratio(std::int64_t{p.runs_given} * 6, p.balls_bowled);
}

std::string overs_bowled_text(const player_stats_rec& p) { return overs_text(p.balls_bowled); }

std::string best_figures_text(const player_stats_rec& p) {
    return number_text(p.best_wkts) + "/" + number_text(p.best_runs);
}

// Returns the placeholder when the rate is empty, and otherwise the rate's text.
std::string rate_or(const std::optional<double>& rate, const std::string& undefined) {
    return rate ? rate_text(*rate) : undefined;
}

}  // namespace bail::records
