/*
 * Checks a finished match state against its bookkeeping rules and returns the first rule broken as
 * text, or an empty text when all hold. check_finished_match builds one innings_view from the
 * saved first-innings cards and one from the live cards, then hands each to check_innings.
 * check_innings compares the innings total with the batting card, bowling card, fall of wickets,
 * partnerships and ball grid. Once both innings pass, the result text, the venue and the net run
 * rates are checked against the scores. Each check returns at its first failure, so a message
 * names a single rule.
 */
#include "tools/simstats/invariants.h"

#include <cmath>

#include "core/database/field_codec.h"

namespace bail::simstats {
namespace {

using namespace bail::engine;

// Holds references into the match state, so a view must not outlive the state it was built from;
// runs, wickets and balls are separate ints because the second innings takes them from live
// fields.
struct innings_view {
    const char* label;
    int runs, wickets, balls;
    const innings_totals& totals;
    const batting_card& bat;
    const bowling_card& bowl;
    const fall_of_wickets& fow;
    const ball_grid& grid;
};

// Prefixes the innings label, giving messages such as "second innings: wickets out of range".
std::string fail(const innings_view& v, const std::string& what) { return std::string(v.label) + ": " + what; }

std::string check_innings(const innings_view& v) {
    int bat_runs = 0, dismissals = 0;
    for (const batting_entry& e : v.bat) {
        bat_runs += e.runs;
        // A batter whose how_out is empty or "not out" has not been dismissed; any other text
        // counts as one wicket.
        if (!e.how_out.empty() && e.how_out != "not out") ++dismissals;
    }
    // A card summing 150 off the bat, with 3 byes and 4 wides, must give a total of exactly 157.
    const int extras = v.totals.byes + v.totals.leg_byes + v.totals.wides + v.totals.no_balls;
    if (v.runs != bat_runs + extras)
        return fail(v, "runs " + std::to_string(v.runs) + " are not the bat's " + std::to_string(bat_runs) +
                           " plus extras " + std::to_string(extras));
    int bowl_runs = 0, bowl_balls = 0;
    for (const bowling_entry& e : v.bowl) {
        bowl_runs += e.runs;
        bowl_balls += e.balls;
        if (e.balls > bowler_quota_balls) return fail(v, e.name + " bowled " + std::to_string(e.balls) + " balls");
    }
    // The bowlers' runs must equal the runs off the bat, not the total, so the bowling card
    // carries none of the four kinds of extras.
    if (bowl_runs != bat_runs) return fail(v, "the bowlers' runs differ from the runs off the bat");
    if (bowl_balls != v.balls) return fail(v, "the bowlers' balls differ from the legal balls");
    if (v.balls > balls_per_innings || v.balls < 0) return fail(v, "legal balls out of range");
    if (v.wickets != dismissals) return fail(v, "wickets differ from the dismissals on the card");
    if (v.wickets > max_wickets || v.wickets < 0) return fail(v, "wickets out of range");

    int stand_runs = 0, stand_balls = 0;
    // Index 0 of fow is the starting point and index w the w-th fall. Each fall needs a score no
    // lower than the one before and strictly more balls: 20 off 30 then 20 off 31 passes, two
    // falls at ball 30 fail.
    for (int w = 1; w <= v.wickets; ++w) {
        const wicket_entry& e = v.fow[static_cast<std::size_t>(w)];
        const wicket_entry& b = v.fow[static_cast<std::size_t>(w - 1)];
        if (e.score < b.score || e.balls_at_fall <= b.balls_at_fall)
            return fail(v, "the fall of wickets does not rise at wicket " + std::to_string(w));
        stand_runs += e.stand_runs;
        stand_balls += e.stand_balls;
    }
    // With wickets in hand, the entry after the last fall must be the unbroken stand, marked by
    // batsman2 ending in " * ". Its runs and balls join the closed stands, so the stands together
    // cover the whole innings.
    if (v.wickets < max_wickets) {
        const wicket_entry& e = v.fow[static_cast<std::size_t>(v.wickets + 1)];
        if (e.batsman2.size() < 3 || e.batsman2.compare(e.batsman2.size() - 3, 3, " * ") != 0)
            return fail(v, "no unbroken stand");
        stand_runs += e.stand_runs;
        stand_balls += e.stand_balls;
    }
    if (stand_runs != v.runs) return fail(v, "the partnerships do not add up to the total");
    if (stand_balls != v.balls) return fail(v, "the partnerships' balls do not add up to the legal balls");

    // Every over six legal balls except the last; the grid holds one entry
    // per legal ball and the over's runs, extras included.
    const int full = v.balls / balls_per_over, part = v.balls % balls_per_over;
    int grid_runs = 0;
    bool grid_number = false;
    for (int o = 1; o <= overs_per_innings; ++o) {
        int filled = 0;
        for (const grid_cell& c : v.grid[o].balls) filled += c.value != grid_cell::empty;
        // With 100 legal balls, full is 16 and part is 4: overs 1 to 16 need six balls, over 17
        // needs four, and every later over needs none.
        const int want = o <= full ? balls_per_over : (o == full + 1 ? part : 0);
        if (filled != want) return fail(v, "over " + std::to_string(o) + " has " + std::to_string(filled) + " balls");
        // A completed over names its bowler; the over in which the innings
        // ended is not completed, even when it ended with its sixth ball.
        const bool completed = o < full || (o == full && part != 0);
        // With 96 balls, full is 16 and part 0, so overs 1 to 15 need a bowler and over 16 may
        // lack one; with 100 balls, overs 1 to 16 need one.
        if (completed && v.grid[o].bowler.empty())
            return fail(v, "over " + std::to_string(o) + " has no bowler");
        grid_runs += v.grid[o].runs();
        for (const grid_cell& c : v.grid[o].balls) grid_number = grid_number || c.is_number();
    }
    // The grid holds every run, extras included, once it has a number to
    // carry a wide or a no ball.
    if (grid_runs != v.runs && grid_number)
        return fail(v, "the grid's runs " + std::to_string(grid_runs) + " differ from the total " +
                           std::to_string(v.runs));
    return {};
}

}  // namespace

// The second innings is read from the live fields and the unsuffixed cards, because the finished
// state still holds it as the current innings.
std::string check_finished_match(const match_state& s) {
    const innings_view first{"first innings", s.first_inns.runs, s.first_inns.wickets, s.first_inns.balls,
                             s.first_inns, s.bat_card_1st, s.bowl_card_1st, s.fow_1st, s.over_balls_1st};
    const innings_view second{"second innings", s.live_runs, s.live_wickets, s.inns.balls, s.inns,
                              s.bat_card, s.bowl_card, s.fow, s.over_balls};
    if (!second_innings(s)) return "the match ended in its first innings";
    // The first innings must have used all balls_per_innings or lost max_wickets; any other ending
    // is refused before either card is checked.
    if (s.first_inns.balls != balls_per_innings && s.first_inns.wickets != max_wickets)
        return "the first innings ended early";
    if (auto e = check_innings(first); !e.empty()) return e;
    if (auto e = check_innings(second); !e.empty()) return e;

    const int r1 = s.first_inns.runs, r2 = s.live_runs;
    const bool second_done = s.inns.balls == balls_per_innings || s.live_wickets == max_wickets;
    // A chase that passes the target need not be finished; the text must name max_wickets less
    // live_wickets with its exact spacing.
    if (r2 > r1) {
        if (s.last_winner != s.batting_team_name || s.last_loser != s.bowling_team_name ||
            s.last_result != "  won by  " + std::to_string(max_wickets - s.live_wickets) + "  wickets ")
            return "the result does not name the chasing side's win";
    } else if (r2 == r1) {
        // A tie needs a finished second innings, both names empty and exactly the text "Match
        // tied.".
        if (!second_done || !s.last_winner.empty() || !s.last_loser.empty() || s.last_result != "Match tied.")
            return "the result is not the tie";
    } else {
        // Totals of 180 and 165 need the text "  won by  15  runs", with the side that batted
        // first, now bowling, as the winner.
        if (!second_done || s.last_winner != s.bowling_team_name || s.last_loser != s.batting_team_name ||
            s.last_result != "  won by  " + std::to_string(r1 - r2) + "  runs")
            return "the result does not name the first side's win";
    }
    if (s.last_venue != s.match_ground.name) return "the venue differs from the ground";
    // Both rates are decoded from their tagged form and must be exact negatives, e.g. 0.5 and
    // -0.5. The first entry belongs to the side that batted first, which is the bowling side at
    // the end.
    const double n1 = db::tagged_number(s.nrr_first.nrr), n2 = db::tagged_number(s.nrr_second.nrr);
    if (!std::isfinite(n1) || !std::isfinite(n2) || n1 != -n2) return "the net run rates are not finite opposites";
    if (s.nrr_first.team != s.bowling_team_name || s.nrr_second.team != s.batting_team_name)
        return "the net run rates name the wrong sides";
    return {};
}

}  // namespace bail::simstats
