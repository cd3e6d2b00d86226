/*
 * Makes the computer captain's choices: the toss, the next batsman, both batsmen's aggression
 * levels, the opening bowlers, bowling changes between overs and the bowling level.
 * cpu_opening_bowlers fills and sorts s.cpu.bowler_candidates, which find_bowler later searches in
 * that order, so it has to run first. A change picked by find_bowler is only flagged in s.cpu and
 * announced at the start of the next cpu_bowling_change. Levels come from runs, wickets and balls
 * of the innings, rounded half to even and held to 1 to 5.
 */
#include "core/engine/captain.h"

#include <algorithm>
#include <cmath>

#include "core/engine/ball.h"
#include "core/engine/fast_round.h"

namespace bail::engine {
namespace {

// Only an exact match from index 3 on counts; a type of three characters or fewer never matches.
bool has_role(const db::player_rec& p, const char* role) {
    // The role is the batting type from its fourth character on.
    return p.bat_type.size() > 3 && p.bat_type.compare(3, std::string::npos, role) == 0;
}

// 2.5 gives 2, 5.6 gives 5, NaN gives 1.
int clamp_level(double x) {
    double r = round_even(x);
    if (!(r >= 1)) return 1;  // NaN too
    if (r > 5) return 5;
    return static_cast<int>(r);
}

const char* const fast_bowler = "Fast Bowler";
const char* const medium_pacer = "Medium Pacer";

}  // namespace

// --- Toss ----------------------------------------------------------------------

toss_setup cpu_toss(const match_state& s, random_source& random) {
    toss_setup t;
    random.reseed();
    // The first draw settles who wins; if the computer wins, a second draw of 2 means batting. The
    // computer's side is taken to be the batting team here.
    if (random.whole(2, 1) == 1) {
        t.computer_won = true;
        if (random.whole(2, 1) == 2) {
            t.computer_bats = true;
            t.message = s.batting_team_name + " have won the toss.They have elected to bat first.";
            t.bat_enabled = false;
        } else {
            t.message = s.batting_team_name + " have won the toss.They have elected to field first.";
            t.bowl_enabled = false;
        }
    } else {
        t.message = s.bowling_team_name + " have won the toss.";
    }
    t.person_side = s.bowling_team_name;
    t.computer_side = s.batting_team_name;
    return t;
}

// --- Batting -------------------------------------------------------------------

void cpu_next_batsman(match_state& s) {
    // The next position is one past the higher of the two current indices; past the side there is
    // nobody left.
    s.last_batsman_in = std::max(s.non_striker, s.striker);
    const int n = s.last_batsman_in + 1;
    if (n > players_per_side) return;
    int pick = 0, middle = 0, lower = 0;
    int best_middle = 0, best_lower = 0;
    // An opener ends the search at once; otherwise the highest average among middle order batsmen
    // wins, then among lower order ones, the earlier on ties. A bat_avg not above 0 is never
    // picked.
    for (int i = n; i <= players_per_side; ++i) {
        const db::player_rec& p = s.batting_side[i];
        if (has_role(p, "Opener")) {
            pick = i;
            break;
        }
        if (has_role(p, "Middle Order")) {
            if (p.bat_avg > best_middle) best_middle = p.bat_avg, middle = i;
        } else if (has_role(p, "Lower Order")) {
            if (p.bat_avg > best_lower) best_lower = p.bat_avg, lower = i;
        }
    }
    if (pick == 0) pick = middle != 0 ? middle : lower;
    // The rotate brings the chosen entry in front of the range from the next position, the others
    // keeping their order; pick 0 or n moves nothing.
    if (pick > n) {
        auto first = s.batting_side.begin() + (n - 1);
        std::rotate(first, s.batting_side.begin() + (pick - 1), s.batting_side.begin() + pick);
    }
}

double projection_value(const match_state& s) {
    return s.first_inns_projection ? *s.first_inns_projection : 300.0;
}

double batting_base(const match_state& s) {
    const double b = s.inns.balls, r = s.live_runs, w = s.live_wickets;
    if (b <= 0) return 2;
    // First innings at 60 balls, 60 runs and 2 wickets: 8 / 3 - 6 / 4 + 0.8 = 1.97, which rounds
    // to 2.
    if (!second_innings(s)) return round_even((10 - w) / 3 - (6 * r / b) / 4 + b / 75);
    return round_even((10 - w) / 9 + projection_value(s) / 3 - (300 - b) / 250);
}

int batting_level(const match_state& s, double base, int position) {
    const batting_entry& e = s.bat_card[position];
    const double a = formula_bat_avg(s.batting_side[position]);
    const double sr =
        bowling_card::in_range(s.bowler) ? formula_bowl_sr(s.bowling_side[s.bowler]) : 0.0;
    // Base 2, a batsman on 15 off 20 (+0.41) with average 25 (-0.2) facing a strike rate of 30
    // (+0.3): 2.51 rounds to level 3.
    return clamp_level(base + (e.balls / 2.0 + 2.0 * e.runs + 1) / 100 - 5 / a + sr / 100);
}

void cpu_batting_aggression(match_state& s) {
    if (!batting_card::in_range(s.striker) || !batting_card::in_range(s.non_striker)) return;
    const double base = batting_base(s);
    const int striker_level = batting_level(s, base, s.striker);
    const int partner_level = batting_level(s, base, s.non_striker);
    const bool striker_lower = s.striker < s.non_striker;
    s.bat_aggression[0] = static_cast<std::int16_t>(striker_lower ? striker_level : partner_level);
    s.bat_aggression[1] = static_cast<std::int16_t>(striker_lower ? partner_level : striker_level);
}

// --- Bowling -------------------------------------------------------------------

void cpu_opening_bowlers(match_state& s, random_source& random) {
    random.reseed();
    const int k = static_cast<int>(std::floor(21 * random.uniform() - 10));
    auto& c = s.cpu.bowler_candidates;
    for (int i = 1; i <= players_per_side; ++i) {
        const db::player_rec& p = s.bowling_side[i];
        c[i].name = p.name;
        c[i].rating = static_cast<double>(formula_bowl_sr(p)) + k;
        c[i].side_index = static_cast<std::int16_t>(i);
        c[i].rpo = static_cast<std::int16_t>(round_even(formula_bowl_rpo(p)));
        c[i].bowl_type = p.bowl_type;
    }
    // Lower keys sort first: RPO 4 and rating 30 give (72 + 30) / 2 = 51. Ten bubble passes over
    // pairs 1 to 11 fully sort them, and equal keys keep their order.
    auto key = [](const bowler_candidate& b) { return (18.0 * b.rpo + b.rating) / 2; };
    for (int pass = 1; pass <= 10; ++pass)
        for (int j = 1; j <= 10; ++j)
            if (key(c[j + 1]) < key(c[j])) std::swap(c[j], c[j + 1]);

    // Returns the side index of the first candidate in sorted order with exactly this type,
    // skipping not_this; 0 means none.
    auto first_of = [&](const char* type, int not_this) {
        for (const bowler_candidate& b : c)
            if (b.bowl_type == type && b.side_index != not_this) return static_cast<int>(b.side_index);
        return 0;
    };
    // Each opener is the best fast bowler, then the best medium pacer, then the top candidates of
    // the list.
    int first = first_of(fast_bowler, 0);
    if (first == 0) first = first_of(medium_pacer, 0);
    if (first == 0) first = c[1].side_index;
    int second = first_of(fast_bowler, first);
    if (second == 0) second = first_of(medium_pacer, first);
    if (second == 0) second = c[2].side_index != first ? c[2].side_index : c[1].side_index;
    s.bowler = static_cast<std::int16_t>(first);
    s.next_bowler = static_cast<std::int16_t>(second);
}

// Pass 1 allows only the two types; "" matches only an empty type, so with "" the second, any-type
// pass decides. -1 keep-outs exclude nobody. When nothing fits, the outgoing bowler stays and no
// change is flagged.
int find_bowler(match_state& s, const std::string& type_a, const std::string& type_b,
                int other_end, int outgoing, int min_balls, int max_balls, int keep_out_1,
                int keep_out_2) {
    for (int pass = 1; pass <= 2; ++pass) {
        for (const bowler_candidate& c : s.cpu.bowler_candidates) {
            const int i = c.side_index;
            if (!bowling_card::in_range(i)) continue;
            if (pass == 1 && c.bowl_type != type_a && c.bowl_type != type_b) continue;
            if (i == other_end || i == outgoing || i == keep_out_1 || i == keep_out_2) continue;
            const int b = s.bowl_card[i].balls;
            if (b < min_balls || b > max_balls) continue;
            s.cpu.change_pending = true;
            s.cpu.replaced_bowler = static_cast<std::int16_t>(outgoing);
            s.cpu.new_bowler = static_cast<std::int16_t>(i);
            return i;
        }
    }
    return outgoing;
}

int bowling_level(const match_state& s) {
    const double b = s.inns.balls, r = s.live_runs, w = s.live_wickets;
    double base;
    if (b <= 0)
        base = 2;
    else if (!second_innings(s))
        base = round_even(w / 2 + 4 - r / b - b / 75);
    else
        base = round_even(w / 3 + 4 - projection_value(s) / 4 + b / 100);
    // d rises with a batsman's balls and runs; only its mean over the two batsmen counts.
    auto d = [&](int x) {
        const batting_entry& e = s.bat_card[x];
        return e.balls / 2.0 + 2.0 * e.runs + 1;
    };
    auto a = [&](int x) { return formula_bat_avg(s.batting_side[x]); };
    const double sr = formula_bowl_sr(s.bowling_side[s.bowler]);
    const double k = s.bowl_card[s.bowler].wickets;
    // With base 2, d of 1 each, averages 30 and 20, strike rate 25 and no wickets: 2 - 0.01 - 0.5
    // - 0.25 = 1.24, level 1.
    return clamp_level(base - (d(s.striker) + d(s.non_striker)) / 2 / 100 -
                       (a(s.striker) + a(s.non_striker)) / 100 - sr / 100 + k / 2.5);
}

void cpu_bowling_change(match_context& ctx) {
    match_state& s = ctx.state;
    const int balls = s.inns.balls;

    if (s.cpu.change_pending) {
        // The change is cleared whether or not it was announced.
        if (balls != 6 && person_plays(s) && bowling_card::in_range(s.cpu.replaced_bowler) &&
            bowling_card::in_range(s.cpu.new_bowler))
            ctx.host.announce(s.bowling_side[s.cpu.replaced_bowler].name + " has been replaced by " +
                                  s.bowling_side[s.cpu.new_bowler].name + " .",
                              "Bowler Change");
        s.cpu.change_pending = false;
        s.cpu.replaced_bowler = 0;
        s.cpu.new_bowler = 0;
    }

    // The pair bowling before ball 12 counts as the openers, kept out of the middle phases.
    if (balls < 12) s.cpu.opening_bowlers = {s.bowler, s.next_bowler};

    const bowling_entry& out = s.bowl_card[s.next_bowler];
    const double b = out.balls, r = out.runs, w = out.wickets;
    const double rate = b > 0 ? 6 * r / b : 0;  // b is at least 6 after an over
    const int ob1 = s.cpu.opening_bowlers[0], ob2 = s.cpu.opening_bowlers[1];
    auto replace = [&](const char* ta, const char* tb, int max_balls, int k1, int k2) {
        s.next_bowler = static_cast<std::int16_t>(
            find_bowler(s, ta, tb, s.bowler, s.next_bowler, 0, max_balls, k1, k2));
    };
    auto quota = [&](const char* ta, const char* tb, int max_balls, int k1, int k2) {
        if (s.bowl_card[s.next_bowler].balls >= bowler_quota_balls) replace(ta, tb, max_balls, k1, k2);
    };

    // The phases leave out 72, 180 and 260 balls, so no change is weighed there. The next over's
    // bowler is judged and replaced by anyone except the bowler at the other end.
    if (balls >= 12 && balls <= 71) {
        const double v = b > 24 ? b / 6 : -5;
        // 30 balls for 30 runs and no wicket: 5 + 3 = 8 > 7, so a fast bowler or pacer with at
        // most 30 balls comes on.
        if (b > 0 && v - 1.25 * w + 6 * r / (2 * b) > 7) replace(fast_bowler, medium_pacer, 30, -1, -1);
    } else if (balls >= 73 && balls <= 179) {
        const double v = b > 18 ? b / 10 : -5;
        if (b > 0 && v - w + 6 * r / (1.5 * b) > 5.5) replace("", "", 42, ob1, ob2);
        // The quota check runs after any replacement, on whoever is now next.
        quota("", "", 54, ob1, ob2);
    } else if (balls >= 181 && balls <= 259) {
        if (rate - w > 6) replace("", "", 48, ob1, ob2);
        quota("", "", 48, ob1, ob2);
    } else if (balls >= 261) {
        // A bowler who is not a fast bowler scores 8 and is always replaced when someone fits.
        const double x = s.bowling_side[s.next_bowler].bowl_type == fast_bowler ? rate - w : 8;
        if (x > 7) replace(fast_bowler, medium_pacer, 54, -1, -1);
        quota(fast_bowler, medium_pacer, 54, -1, -1);
    }

    // The level is worked out for s.bowler and goes only in slot 0, the slot ball_rates reads.
    s.bowl_aggression[0] = static_cast<std::int16_t>(bowling_level(s));
}

}  // namespace bail::engine
