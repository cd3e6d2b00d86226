#include "core/engine/innings_end.h"

#include <algorithm>

#include "core/engine/captain.h"
#include "core/engine/choices.h"
#include "core/engine/over.h"
#include "core/engine/panels.h"
#include "core/engine/state.h"

namespace bail::engine {
namespace {

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// The unbroken stand of an innings with fewer than ten wickets down, in
// `fow[wickets + 1]`; the names come from `side` (the eleven that batted).
void write_unbroken_stand(match_state& s, const eleven_players& side, int wickets, int runs,
                          int balls) {
    if (wickets >= max_wickets || wickets < 0) return;
    const int lo = std::min(s.striker, s.non_striker), hi = std::max(s.striker, s.non_striker);
    if (!eleven_players::in_range(lo) || !eleven_players::in_range(hi)) return;
    wicket_entry& e = s.fow[static_cast<std::size_t>(wickets + 1)];
    const wicket_entry& before = s.fow[static_cast<std::size_t>(wickets)];
    e.batsman1 = side[lo].name;
    e.batsman2 = side[hi].name + " * ";
    e.stand_runs = i16(runs - before.score);
    e.stand_balls = i16(balls - before.balls_at_fall);
}

enum class result_kind { tie, first_wins, chase_wins };

void end_match(match_context& ctx, result_kind kind) {
    match_state& s = ctx.state;
    const int t = s.first_inns.runs, r = s.live_runs, w = s.live_wickets, b = s.inns.balls;
    s.last_venue = s.match_ground.name;
    const run_rate_difference nrr = net_run_rates(t, r, b, kind == result_kind::chase_wins);
    s.nrr_first = {s.bowling_team_name, nrr.first};
    s.nrr_second = {s.batting_team_name, nrr.second};
    std::string message;
    switch (kind) {
    case result_kind::tie:
        s.last_winner.clear();
        s.last_loser.clear();
        s.last_result = "Match tied.";
        message = "The match was a tie.";
        break;
    case result_kind::first_wins:
        s.last_winner = s.bowling_team_name;
        s.last_loser = s.batting_team_name;
        s.last_result = "  won by  " + std::to_string(t - r) + "  runs";
        message = s.bowling_team_name + "  wins by  " + std::to_string(t - r) + "  runs";
        break;
    case result_kind::chase_wins:
        s.last_winner = s.batting_team_name;
        s.last_loser = s.bowling_team_name;
        s.last_result = "  won by  " + std::to_string(max_wickets - w) + "  wickets ";
        message = s.batting_team_name + "   wins by  " + std::to_string(max_wickets - w) + "  wickets ";
        break;
    }
    ctx.host.announce(message, "End of Match");
    ctx.host.show_scorecard(s, scorecard_moment::match_end);
    finish_match(ctx);
    s.innings_over_flag = true;
}

}  // namespace

run_rate_difference net_run_rates(int first_runs, int second_runs, int second_balls, bool chase_won) {
    if (chase_won && second_balls > 0) {
        const double first = first_runs / 50.0 - second_runs * 6.0 / second_balls;
        return {first, -first};
    }
    return {(first_runs - second_runs) / 50.0, (second_runs - first_runs) / 50.0};
}

bool innings_complete(const match_state& s) {
    return s.inns.balls == balls_per_innings || s.all_out_flag;
}

bool target_passed(const match_state& s) {
    return second_innings(s) && s.live_runs > s.first_inns.runs;
}

void check_innings_end(match_context& ctx) {
    match_state& s = ctx.state;
    if (innings_complete(s)) {
        s.all_out_flag = false;
        if (person_plays(s)) ctx.host.announce("End of Innings", "End of Innings");
        if (!second_innings(s)) {
            s.inns.runs = s.live_runs;
            s.inns.wickets = s.live_wickets;
            ctx.host.show_scorecard(s, scorecard_moment::first_innings_end);
            start_second_innings(ctx);
        } else {
            const int t = s.first_inns.runs, r = s.live_runs;
            end_match(ctx, r == t ? result_kind::tie
                                  : r < t ? result_kind::first_wins : result_kind::chase_wins);
        }
    }
    // The target test: after a match end the state is reset (first innings,
    // nothing scored), after the innings change nothing is scored yet.
    if (target_passed(s)) end_match(ctx, result_kind::chase_wins);
}

void start_second_innings(match_context& ctx) {
    match_state& s = ctx.state;
    // The first innings' commentary, then an empty line and the end mark.
    s.commentary_1st = s.commentary;
    s.commentary_1st.push_back({commentary_kind::blank});
    s.commentary_1st.push_back({commentary_kind::end_of_byb});
    // Sides, names, flags and batting cards change places.
    std::swap(s.batting_team_name, s.bowling_team_name);
    std::swap(s.batting_cpu, s.bowling_cpu);
    std::swap(s.batting_side, s.bowling_side);
    std::swap(s.bat_card, s.bat_card_1st);
    // Not-out marks: the non-striker always, the striker unless all out.
    if (s.inns.wickets < max_wickets && batting_card::in_range(s.striker))
        s.bat_card_1st[s.striker].how_out = "not out";
    if (batting_card::in_range(s.non_striker)) s.bat_card_1st[s.non_striker].how_out = "not out";
    // Bowling cards.
    std::swap(s.bowl_card, s.bowl_card_1st);
    // The unbroken stand, from the eleven that batted (now bowling).
    write_unbroken_stand(s, s.bowling_side, s.inns.wickets, s.live_runs, s.inns.balls);
    // Fall of wickets, grid and totals into the copies.
    s.fow_1st = s.fow;
    s.fow = {};
    s.over_balls_1st = s.over_balls;
    for (grid_over& o : s.over_balls) o = {};
    std::swap(s.inns, s.first_inns);
    s.innings = 2;
    s.milestones.forget_memo();  // positions and numbers now name other players
    // The screen turns to the chase.
    setup_second_innings(s);
    // New innings, names on the cards.
    s.over_no = 1;
    s.bat_card[1].name = s.batting_side[1].name;
    s.bat_card[2].name = s.batting_side[2].name;
    s.strip_bowler = 0;
    for (int i = 1; i <= players_per_side; ++i) s.bowl_card[i].name = s.bowling_side[i].name;
    s.bowler = s.next_bowler = s.striker = s.non_striker = 0;
    // The person chooses the chase's openers in front of the chase screen.
    ctx.host.refresh(s, refresh_point::chase_screen);
    // The chase's opening bowlers and openers.
    choose_opening_bowlers(ctx);
    choose_openers(ctx);
    // The openers' names on the card, the ball strip cleared, the settled
    // values of the new pair.
    s.bat_card[1].name = s.batting_side[1].name;
    s.bat_card[2].name = s.batting_side[2].name;
    s.strip_bowler = 0;
    update_settled_values(s);
    for (int i = 1; i <= players_per_side; ++i) s.bowl_card[i].name = s.bowling_side[i].name;
    ctx.host.refresh(s, refresh_point::second_innings);
    // The over that bowled the last ball stops.
    s.innings_over_flag = true;
}

void finish_match(match_context& ctx) {
    match_state& s = ctx.state;
    write_unbroken_stand(s, s.batting_side, s.live_wickets, s.live_runs, s.inns.balls);
    if (ctx.saver) {
        const save_outcome outcome = ctx.saver->save_match(s);
        if (!outcome.saved) ctx.host.save_failed(outcome.saved.message());
        if (!outcome.notice.empty()) ctx.host.save_notice(outcome.notice);
    }
    s.live_runs = 0;
    s.live_wickets = 0;
    s.over_end_runs.reset();
    for (int i = 1; i <= players_per_side; ++i) {
        s.bat_card[i] = {};
        s.bat_card_1st[i] = {};
        s.bowl_card[i] = {};
        s.bowl_card_1st[i] = {};
    }
    s.inns = {};
    s.first_inns = {};
    if (person_plays(s)) ctx.host.close_match_screen();
    reset_match(s);
}

}  // namespace bail::engine
