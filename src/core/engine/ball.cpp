/*
 * Works out the outcome bands of one delivery on a scale of 1 to 1000 and maps a drawn number onto
 * them. ball_rates blends the striker's average, the bowler's strike rate and runs per over, the
 * conditions and the aggression levels into balls per wicket (BPW) and runs per over (RPO). The
 * wicket band is 1000 / BPW and each other band a fixed multiple of RPO; score_ball later reads
 * the stored code.
 */
#include "core/engine/ball.h"

#include "core/engine/fast_round.h"

namespace bail::engine {
namespace {

// Rounded to 3 decimals, halves to even.
double round3(double x) { return round_even(x * 1000.0) / 1000.0; }

// Aggression is kept per batting position, not per end: slot 0 belongs to the batsman with the
// lower side index, as cpu_batting_aggression stores it.
int striker_slot(const match_state& s) { return s.striker <= s.non_striker ? 0 : 1; }

}  // namespace

// Each band covers c + 1 .. c + width, c being the sum of all earlier widths. With widths 25 and
// 285, R = 20 is a wicket and R = 26 to 310 a single.
int ball_bands::outcome_for(int r) const {
    std::int16_t c = 0;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        auto hi = static_cast<std::int16_t>(c + widths[k]);
        if (widths[k] > 0 && r >= c + 1 && r <= hi) return codes[k];
        c = hi;
    }
    return outcome::dot;
}

namespace {

struct rates {
    double bpw, rpo;
};

// BPW and RPO after the batting and bowling levels.
rates ball_rates(const match_state& s) {
    const db::player_rec& bat = s.batting_side[s.striker];
    const db::player_rec& bowl = s.bowling_side[s.bowler];
    const double avg = formula_bat_avg(bat);
    const float sr = formula_bowl_sr(bowl);
    const float rpo_f = formula_bowl_rpo(bowl);

    const int conditions = s.match_ground.pitch + s.match_ground.bounce + s.weather + s.outfield;
    // Conditions summing to 10 give f = 250 / 300 = 0.833, so an average of 40 becomes a = 48 and
    // the batting part of RPO 6 * 40 / 48 = 5.
    const double f = (7.0 * conditions + 180.0) / 300.0;
    double a = round_even(avg / f);
    if (a < 1) a = 1;  // only for conditions outside 1 to 4
    double bpw = (a + sr) / 2.0;
    double rpo = (rpo_f + (avg / a) * 6.0) / 2.0;

    const int slot = striker_slot(s);
    const int level = s.bat_aggression[static_cast<std::size_t>(slot)];
    const float w = s.settled_value[static_cast<std::size_t>(slot)];
    const double w150 = static_cast<float>(w / 150.0f);
    const double w1000 = static_cast<float>(w / 1000.0f);
    // Level 3 keeps the base rates; lower levels raise BPW and cut RPO, higher ones the reverse.
    // The settled terms apply only at levels 1 to 5.
    switch (level) {
    case 1: bpw = bpw + 0.5 * a + w150; rpo = rpo - 1.75 + w1000; break;
    case 2: bpw = bpw + 0.25 * a + w150; rpo = rpo - 1 + w1000; break;
    case 3: bpw = bpw + w150; rpo = rpo + w1000; break;
    case 4: bpw = bpw - 0.15 * a + w150; rpo = rpo + 0.75 + w1000; break;
    case 5: bpw = bpw - 0.4 * a + w150; rpo = rpo + 1 + w1000; break;
    default: break;
    }

    // At a bowler's RPO of 4, three_over is 0.75; bowling levels other than 1, 2, 4 and 5 change
    // nothing.
    auto three_over = [&] { return round3(static_cast<float>(3.0f / rpo_f)); };
    auto one_over = [&] { return round3(static_cast<float>(1.0f / rpo_f)); };
    switch (s.bowl_aggression[0]) {
    case 1: bpw += 0.25 * sr; rpo -= three_over(); break;
    case 2: bpw += 0.15 * sr; rpo -= one_over(); break;
    case 4: bpw -= 0.15 * sr; rpo += one_over(); break;
    case 5: bpw -= 0.25 * sr; rpo += three_over(); break;
    default: break;
    }

    return {bpw, rpo};
}

// Widths per unit of RPO for codes 1, 2, 3, 4, 6, 8, 9, 10 and 11; at RPO 4.5 singles get
// round(284.985) = 285.
constexpr double run_factors[9] = {63.33, 15.333, 3.8666, 12.6666, 1.4666, 1.6666, 1.8666, 1.0, 0.6666};

// BPW 40 gives 25. A zero, tiny or NaN BPW is held at 30000 so the int conversion stays defined.
int wicket_width(double bpw) {
    const double wicket = round_even((1.0 / bpw) * 1000.0);
    return static_cast<int>(wicket > 30000 || !(wicket == wicket) ? 30000 : wicket);
}

}  // namespace

ball_bands compute_ball_bands(const match_state& s) {
    const rates rt = ball_rates(s);
    const double bpw = rt.bpw, rpo = rt.rpo;
    ball_bands b;
    b.bpw = bpw;
    b.rpo = rpo;
    // With the figures clamped the bounds stay within 16 bits (the wicket
    // band is at most 10000 and the others add up to about 102 * RPO); the
    // wicket width is held there whatever the conditions.
    b.widths[0] = wicket_width(bpw);
    for (std::size_t k = 0; k < 9; ++k) b.widths[k + 1] = static_cast<int>(round_even(rpo * run_factors[k]));
    return b;
}

int ball_outcome(const match_state& s, int r) {
    const rates rt = ball_rates(s);
    int width = wicket_width(rt.bpw);
    std::int16_t c = 0;
    // Index k tests band k, then works out band k + 1; past the byes band (k = 9) the ball is a
    // dot.
    for (std::size_t k = 0;; ++k) {
        const auto hi = static_cast<std::int16_t>(c + width);
        if (width > 0 && r >= c + 1 && r <= hi) return ball_bands::codes[k];
        c = hi;
        if (k == 9) return outcome::dot;
        width = static_cast<int>(round_even(rt.rpo * run_factors[k]));
    }
}

void bowl_ball(match_state& s, random_source& random) {
    random.reseed();
    const int r = random.whole(1000, 1);
    s.ball_result = static_cast<std::int16_t>(ball_outcome(s, r));
}

void score_ball(match_state& s) {
    const int code = s.ball_result;
    if (code < 0 || code > 6 || code == 5) return;
    batting_entry& e = s.bat_card[(code == 1 || code == 3) ? s.non_striker : s.striker];
    e.balls += 1;
    switch (code) {
    // A dot returns before the runs and the maiden flag, so only a scoring stroke clears the flag.
    case 0: e.dots += 1; return;
    case 1: e.singles += 1; break;
    case 2: e.twos += 1; break;
    case 3: e.threes += 1; break;
    case 4: e.fours += 1; break;
    case 6: e.sixes += 1; break;
    }
    e.runs += static_cast<std::int16_t>(code);
    s.bowl_card[s.bowler].runs += static_cast<std::int16_t>(code);
    s.maiden_flag = false;
}

}  // namespace bail::engine
