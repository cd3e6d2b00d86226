// What every tournament shares: a points table's row and its rules, the
// venue lists and the random venue, and the one way a fixture is played
// (the game's way into a match, as for a single match, which says how the
// match went; the result of a finished one is then read from the last-result
// fields of the match state).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/records.h"
#include "core/engine/match_outcome.h"
#include "core/engine/match_state.h"
#include "core/engine/random_source.h"

namespace bail::tournaments {

// One team's line of a points table.
struct table_row {
    std::string team;  // the key results are matched by, exactly
    std::int16_t played = 0;
    std::int16_t won = 0;
    std::int16_t lost = 0;
    std::int16_t tied = 0;
    std::int16_t pts = 0;  // 2 a win, 1 a tie
    // Running sum of the side's per-match run-rate differences; empty until
    // its first match (an empty value counts as 0).
    db::tagged_value nrr;
    std::string note;  // the tri-series keeps its finalists and the final's result here

    bool operator==(const table_row&) const = default;
};

// Tagged-value addition as the tables do it: empty + empty is the integer
// 0, empty + a number is that number.
db::tagged_value add_tagged(const db::tagged_value& a, const db::tagged_value& b);

// A net run rate as the tables show it: two decimals, half to even, no
// trailing zeros ("1.5", "-1.15", "0"); an empty value shows 0.
std::string nrr_text(const db::tagged_value& nrr);

// Adds every count and the net run rate of `from` to `into` (not the name).
void add_row(table_row& into, const table_row& from);

// Adds the last result of the match state to the rows of the two sides:
// played for both, then a win (2 points), a loss or a tie (1 point each),
// and each side's run-rate difference from nrr_first / nrr_second. Every
// row with a matching name is changed.
void record_result(std::span<table_row> rows, const std::string& team1, const std::string& team2,
                   const engine::match_state& state);

// Table order: points descending, then net run rate descending (unrounded),
// rows equal in both keeping their order. Bubble passes with strict
// comparisons; `on_swap(j)` is told of every exchange of rows j and j + 1
// (from 0), so that a list kept beside the table can follow it.
void sort_table(std::span<table_row> rows, const std::function<void(std::size_t)>& on_swap = {});

// One entry of the venue list at random: k = floor(n * r + 1) in single
// precision, entry k - 1. Returns the entry's index, or -1 for an empty list.
int pick_venue_index(std::size_t count, engine::random_source& random);
// The venue itself (empty for an empty list).
std::string pick_venue(const std::vector<std::string>& venues, engine::random_source& random);

// The grounds of a home team, in file order (names may repeat).
std::vector<std::string> home_venues(const std::vector<db::ground_rec>& grounds, const std::string& home);
// The grounds of up to three host nations, each ground of the file once.
std::vector<std::string> host_venues(const std::vector<db::ground_rec>& grounds,
                                     const std::vector<std::string>& hosts);

// Who captains a side, as the option pair of a set-up window holds it.
struct captaincy {
    bool cpu = true;
    bool human = false;
    static captaincy computer() { return {true, false}; }
    static captaincy person() { return {false, true}; }
    bool operator==(const captaincy&) const = default;
};

// One match to play: the team listed first and the team listed second, the
// ground, and who captains each.
struct fixture {
    std::string team1, team2, venue;
    captaincy side1, side2;
    bool operator==(const fixture&) const = default;
};

// Plays a match and returns when it is over, saying how it went; the result
// of a finished match is then in the last-result fields of the match state.
// In the game: the fixture as a match request through the match windows; in
// tests: a headless match.
using match_player = std::function<engine::match_outcome(const fixture&)>;

// What a tournament's driver works with.
struct tournament_context {
    engine::match_state& state;  // read for the last result only
    engine::random_source& random;
    match_player play;
};

// How a tournament's driver ended.
enum class tournament_end {
    completed,
    given_up,    // "Quit World Cup"
    unfinished,  // a match was left without a result; nothing further is played
    refused,     // a fixture could not be played (a message said why); nothing further is played
};

// Plays one fixture: nothing when the match finished, otherwise how the
// tournament ends there (refused when the match did not start, unfinished
// when it was left before its end).
[[nodiscard]] std::optional<tournament_end> play_fixture(tournament_context& ctx, const fixture& f);

// What a tournament that ended early (unfinished or refused) tells the
// person, "..., so the <tournament> ends here."; nothing for a tournament
// that was completed or given up.
std::optional<std::string> early_end_message(tournament_end end, const std::string& tournament);

// Empties the winner, the margin text and the venue of the last result
// (the loser stays); `and_rates` also resets both run-rate entries.
void clear_last_result(engine::match_state& state, bool and_rates);

}  // namespace bail::tournaments
