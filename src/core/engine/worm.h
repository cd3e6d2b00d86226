// The worm of a match: the running score of both sides, one point per
// delivery, kept with the match so that the worm graph window can be built
// from it whenever it is shown. Row r (1 to 51) of a side holds its score
// after 6r - 1 legal balls, or after the last ball of an innings that ended
// sooner; row 51 the score after the 300th ball.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bail::engine {

struct match_state;

inline constexpr int worm_rows = 51;

struct worm_side {
    std::string team;
    std::array<std::optional<int>, worm_rows> runs;  // row r at [r - 1]; none until fed
    std::string score = "0/0";                        // "245/6"

    bool operator==(const worm_side&) const = default;
};

// Side 0 batted first (drawn red), side 1 second (drawn blue).
struct worm_data {
    std::array<worm_side, 2> sides;

    bool operator==(const worm_data&) const = default;
};

// A fresh worm for the two sides, the side batting first first.
worm_data new_worm(std::string batting_first, std::string bowling_first);
// For the match in `state`: the side that batted (or bats) first first.
worm_data new_worm(const match_state& state);

// The row a point belongs to after `legal_balls` legal balls: legal_balls /
// 6 + 1 (1 after the first ball, 2 after the sixth, 51 after the 300th).
constexpr int worm_row(int legal_balls) { return legal_balls / 6 + 1; }

// One point: the side named `batting_team` (side 0 when it is the first
// name, else side 1 when it is the second) gets `runs` in the row of
// `legal_balls`, overwriting an earlier point of that row, and its score
// becomes "runs/wickets". Returns the side fed, or -1 when neither side has
// that name or the row is outside 1 to 51 (nothing changes).
int add_worm_point(worm_data& worm, std::string_view batting_team, int legal_balls, int runs, int wickets);

// The point of the delivery just played in `state`: the side batting now,
// the legal balls of the innings, its runs and wickets.
int feed_worm(worm_data& worm, const match_state& state);

// True when `worm` belongs to the two sides of the match in `state`.
bool worm_names_the_match(const worm_data& worm, const match_state& state);

// After a delivery: its point goes into the match's own worm (`state.worm`),
// which is first started afresh when it names other sides.
void record_worm_point(match_state& state);

}  // namespace bail::engine
