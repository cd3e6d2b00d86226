// The worm of a match: the running score of both sides, one point per
// delivery, kept with the match so that the worm graph window can be built
// from it whenever it is shown. Row r (1 to 51) of a side holds its score
// after 6r - 1 legal balls, or after the last ball of an innings that ended
// sooner; row 51 the score after the 300th ball.
//
// The match starts its worm when it is loaded, naming its two sides; after
// that a point costs a few stores: the side is the innings' (no names are
// compared) and the score is kept as numbers, made text only when shown.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace bail::engine {

struct match_state;

inline constexpr int worm_rows = 51;

struct worm_side {
    std::string team;
    std::array<std::optional<int>, worm_rows> runs;  // row r at [r - 1]; none until fed
    int score_runs = 0;                               // the score of the last point fed
    int score_wickets = 0;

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

// The side's score as its legend shows it: "runs/wickets" ("245/6"), "0/0"
// before its first point.
std::string score_text(const worm_side& side);

// One point: side `side` (0 or 1) gets `runs` in the row of `legal_balls`,
// overwriting an earlier point of that row, and its score becomes
// runs/wickets. False when the side or the row (1 to 51) is out of range:
// nothing changes.
bool add_worm_point(worm_data& worm, int side, int legal_balls, int runs, int wickets);

// True when `worm` belongs to the two sides of the match in `state`.
bool worm_names_the_match(const worm_data& worm, const match_state& state);

// After a delivery: its point goes into the match's own worm (`state.worm`,
// started by the match's load), to the side batting now: side 0 in the
// first innings, side 1 in the chase.
void record_worm_point(match_state& state);

}  // namespace bail::engine
