#include "core/engine/ball.h"

#include "core/util/rounding.h"

namespace bail::engine {
namespace {

float clamp_figure(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;  // also NaN
    if (!(v <= hi)) return hi;
    return v;
}

// Rounded to 3 decimals, halves to even.
double round3(double x) { return round_half_even(x * 1000.0) / 1000.0; }

int striker_slot(const match_state& s) { return s.striker <= s.non_striker ? 0 : 1; }

}  // namespace

double formula_bat_avg(const db::player_rec& p) { return p.bat_avg < 1 ? 1.0 : p.bat_avg; }
float formula_bowl_sr(const db::player_rec& p) { return clamp_figure(p.bowl_sr, 0.0f, 3.0e38f); }
float formula_bowl_rpo(const db::player_rec& p) { return clamp_figure(p.bowl_rpo, 0.01f, 600.0f); }

int ball_bands::outcome_for(int r) const {
    std::int16_t c = 0;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        auto hi = static_cast<std::int16_t>(c + widths[k]);
        if (widths[k] > 0 && r >= c + 1 && r <= hi) return codes[k];
        c = hi;
    }
    return outcome::dot;
}

ball_bands compute_ball_bands(const match_state& s) {
    const db::player_rec& bat = s.batting_side[s.striker];
    const db::player_rec& bowl = s.bowling_side[s.bowler];
    const double avg = formula_bat_avg(bat);
    const float sr = formula_bowl_sr(bowl);
    const float rpo_f = formula_bowl_rpo(bowl);

    const int conditions = s.match_ground.pitch + s.match_ground.bounce + s.weather + s.outfield;
    const double f = (7.0 * conditions + 180.0) / 300.0;
    double a = round_half_even(avg / f);
    if (a < 1) a = 1;  // only for conditions outside 1 to 4
    double bpw = (a + sr) / 2.0;
    double rpo = (rpo_f + (avg / a) * 6.0) / 2.0;

    const int slot = striker_slot(s);
    const int level = s.bat_aggression[static_cast<std::size_t>(slot)];
    const float w = s.settled_value[static_cast<std::size_t>(slot)];
    const double w150 = static_cast<float>(w / 150.0f);
    const double w1000 = static_cast<float>(w / 1000.0f);
    switch (level) {
    case 1: bpw = bpw + 0.5 * a + w150; rpo = rpo - 1.75 + w1000; break;
    case 2: bpw = bpw + 0.25 * a + w150; rpo = rpo - 1 + w1000; break;
    case 3: bpw = bpw + w150; rpo = rpo + w1000; break;
    case 4: bpw = bpw - 0.15 * a + w150; rpo = rpo + 0.75 + w1000; break;
    case 5: bpw = bpw - 0.4 * a + w150; rpo = rpo + 1 + w1000; break;
    default: break;
    }

    const double three_over = round3(static_cast<float>(3.0f / rpo_f));
    const double one_over = round3(static_cast<float>(1.0f / rpo_f));
    switch (s.bowl_aggression[0]) {
    case 1: bpw += 0.25 * sr; rpo -= three_over; break;
    case 2: bpw += 0.15 * sr; rpo -= one_over; break;
    case 4: bpw -= 0.15 * sr; rpo += one_over; break;
    case 5: bpw -= 0.25 * sr; rpo += three_over; break;
    default: break;
    }

    ball_bands b;
    b.bpw = bpw;
    b.rpo = rpo;
    auto width = [](double x) {
        // Bounds live in 16 bits; keep a width from wrapping them whatever
        // the figures.
        double r = round_half_even(x);
        if (r > 30000) r = 30000;
        if (r < -30000) r = -30000;
        return static_cast<int>(r);
    };
    b.widths = {width((1.0 / bpw) * 1000.0), width(rpo * 63.33),  width(rpo * 15.333),
                width(rpo * 3.8666),        width(rpo * 12.6666), width(rpo * 1.4666),
                width(rpo * 1.6666),        width(rpo * 1.8666),  width(rpo * 1.0),
                width(rpo * 0.6666)};
    return b;
}

void bowl_ball(match_state& s, random_source& random) {
    random.reseed();
    const int r = random.whole(1000, 1);
    s.ball_result = static_cast<std::int16_t>(compute_ball_bands(s).outcome_for(r));
}

void score_ball(match_state& s) {
    const int code = s.ball_result;
    if (code < 0 || code > 6 || code == 5) return;
    batting_entry& e = s.bat_card[(code == 1 || code == 3) ? s.non_striker : s.striker];
    e.balls += 1;
    switch (code) {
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
