// One delivery: the outcome bands of the ball simulation and the scoring of
// runs off the bat.
#pragma once

#include <array>
#include <cstdint>

#include "core/engine/match_state.h"
#include "core/engine/random_source.h"

namespace bail::engine {

// Ball outcome codes (`ball_result`). 5 never occurs.
namespace outcome {
inline constexpr int dot = 0;
inline constexpr int wicket = 7;
inline constexpr int no_ball = 8;
inline constexpr int wide = 9;
inline constexpr int leg_byes = 10;
inline constexpr int byes = 11;
}  // namespace outcome

// The bands of one delivery: the ten widths in test order (wicket, 1, 2, 3,
// 4, 6, no ball, wide, leg byes, byes) and the codes they stand for.
struct ball_bands {
    static constexpr std::array<int, 10> codes{7, 1, 2, 3, 4, 6, 8, 9, 10, 11};
    std::array<int, 10> widths{};
    double bpw = 0;  // balls per wicket after the levels
    double rpo = 0;  // runs per over after the levels

    // The outcome for R from 1 to 1000: the first band that holds R, else a
    // dot ball. Band bounds are running sums held in 16 bits.
    int outcome_for(int r) const;
};

// The outcome of R for these bands, working out only the widths it needs
// (the same answer as compute_ball_bands(state).outcome_for(r)).
int ball_outcome(const match_state& state, int r);

// Player figures as the formulas use them: `bat_avg` at least 1, `bowl_sr`
// at least 0, `bowl_rpo` from 0.01 to 600. Valid data passes unchanged.
inline float clamp_figure(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;  // NaN too
    if (!(v <= hi)) return hi;
    return v;
}
inline double formula_bat_avg(const db::player_rec& p) { return p.bat_avg < 1 ? 1.0 : p.bat_avg; }
inline float formula_bowl_sr(const db::player_rec& p) { return clamp_figure(p.bowl_sr, 0.0f, 3.0e38f); }
inline float formula_bowl_rpo(const db::player_rec& p) { return clamp_figure(p.bowl_rpo, 0.01f, 600.0f); }

// The bands for the striker, the bowler of the over, the conditions and the
// four aggression levels as they stand.
ball_bands compute_ball_bands(const match_state& state);

// Reseeds, draws R and stores the outcome in `ball_result`.
void bowl_ball(match_state& state, random_source& random);

// Adds runs off the bat (codes 0, 1, 2, 3, 4, 6) to the batting card and the
// bowler's runs; other codes change nothing. For 1 and 3 the batsmen have
// already changed ends, so the non-striker is credited.
void score_ball(match_state& state);

}  // namespace bail::engine
