#include "core/engine/over.h"

#include <algorithm>

#include "core/engine/ball.h"
#include "core/engine/captain.h"
#include "core/engine/choices.h"
#include "core/engine/innings_end.h"
#include "core/engine/milestones.h"
#include "core/engine/panels.h"
#include "core/engine/wickets.h"
#include "core/engine/worm.h"

namespace bail::engine {
namespace {

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

void name_cards(match_state& s) {
    s.bat_card[1].name = s.batting_side[1].name;
    s.bat_card[2].name = s.batting_side[2].name;
    for (int i = 1; i <= players_per_side; ++i) s.bowl_card[i].name = s.bowling_side[i].name;
}

void add_line(match_state& s, int code, int batsman, int runs = 0) {
    commentary_item item;
    item.kind = commentary_kind::delivery;
    item.code = static_cast<std::int8_t>(code);
    item.bowler = static_cast<std::int8_t>(s.bowler);
    item.batsman = static_cast<std::int8_t>(batsman);
    item.n[0] = i16(runs);
    s.commentary.push_back(item);
}

void add_rule_line(match_state& s, commentary_kind kind, int batsman = 0) {
    commentary_item item;
    item.kind = kind;
    item.batsman = static_cast<std::int8_t>(batsman);
    s.commentary.push_back(item);
}

// The wides and no balls of the over that found no number before them in
// the grid (first ball of the over, ball after a wicket) wait for the next
// number of the over, so that the over's runs include them.
struct carried_extras {
    int runs = 0;

    void write(match_state& s, int ball, int value) {
        s.over_balls[s.over_no].balls[ball].value = i16(value + runs);
        runs = 0;
    }
    // Into the last number at or before this ball of the over, else of an
    // earlier over (an over cut short by the end of the match on its first
    // delivery); an innings with no number at all keeps it only in the runs.
    void flush_back(match_state& s, int ball) {
        if (runs == 0) return;
        for (int o = s.over_no; o >= 1; --o) {
            for (int b = o == s.over_no ? std::min(ball, balls_per_over) : balls_per_over; b >= 1; --b) {
                grid_cell& c = s.over_balls[o].balls[b];
                if (c.is_number()) {
                    c.value = i16(c.value + runs);
                    runs = 0;
                    return;
                }
            }
        }
    }
};

// A wicket: the fall, the dismissal and the commentary. The ball is then
// counted like any other before the screen shows it (after_wicket_ball).
void wicket(match_context& ctx, int ball) {
    match_state& s = ctx.state;
    s.ball_boxes[ball] = {ball_box::kind::wicket, 0};
    s.live_wickets += 1;
    batting_entry& out = s.bat_card[s.striker];
    out.balls += 1;
    out.dots += 1;
    s.over_balls[s.over_no].balls[ball].value = grid_cell::wicket;
    record_wicket_fall(s);
    bool run_out = false;
    choose_dismissal(s, ctx.random, run_out);
    if (!run_out) s.bowl_card[s.bowler].wickets += 1;
    add_line(s, outcome::wicket, s.striker);
    add_rule_line(s, commentary_kind::wicket_rule);
    add_rule_line(s, commentary_kind::wicket_detail, s.striker);
    add_rule_line(s, commentary_kind::wicket_boundaries, s.striker);
    add_rule_line(s, commentary_kind::wicket_rule);
    s.last_wicket_batsman = s.striker;
    s.last_wicket_score = s.live_runs;
}

// Once the wicket ball is counted (the overs, the bowler's figures and his
// row of the list take it in): the screen shows it, the person sees the
// batsman's figures, and the next batsman comes in, unless position 11 was
// at the crease (all out).
void after_wicket_ball(match_context& ctx) {
    match_state& s = ctx.state;
    ctx.host.refresh(s, refresh_point::wicket_fallen);
    if (person_plays(s)) ctx.host.show_fall_of_wicket(s, s.striker);
    if (s.striker >= players_per_side || s.non_striker >= players_per_side) {
        s.all_out_flag = true;
        s.innings_over_flag = true;
        return;
    }
    if (s.batting_cpu)
        cpu_next_batsman(s);
    else
        ask_batsman(ctx, "Select Next Batsman");
    s.striker = i16(s.last_batsman_in + 1);
    s.bat_card[s.striker].name = s.batting_side[s.striker].name;
    update_settled_values(s);
}

// The over's end. The screen shows the closed over (summary, clock, strip,
// bowlers at their new ends, projections) before the computer's change of
// bowler, which may announce itself; the bowlers' levels change ends after
// it, since it sets the level of the end that has just finished.
void end_of_over(match_context& ctx) {
    match_state& s = ctx.state;
    s.over_balls[s.over_no].bowler = s.bowl_card[s.bowler].name;
    if (s.maiden_flag) s.bowl_card[s.bowler].maidens += 1;
    add_over_summary(s);
    advance_clock(s);
    s.over_no += 1;
    std::swap(s.bowler, s.next_bowler);
    s.strip_bowler = s.next_bowler;
    std::swap(s.striker, s.non_striker);
    s.over_end_runs = std::array<std::int16_t, 2>{s.bat_card[s.striker].runs, s.bat_card[s.non_striker].runs};
    update_projections(s);
    ctx.host.refresh(s, refresh_point::over_end);
    if (s.bowling_cpu) cpu_bowling_change(ctx);
    exchange_bowling_levels(s);
    ctx.host.refresh(s, refresh_point::bowling_levels);
}

}  // namespace

void load_match(match_context& ctx) {
    match_state& s = ctx.state;
    reset_screen_values(s);
    s.innings = 1;
    s.milestones.forget_memo();
    s.over_no = 1;
    s.bowler = s.next_bowler = s.striker = s.non_striker = 0;
    choose_opening_bowlers(ctx);
    if (s.bowling_cpu && !s.batting_cpu)
        ctx.host.announce(s.bowling_side[s.bowler].name + " and " + s.bowling_side[s.next_bowler].name +
                              " are the opening bowlers for " + s.bowling_team_name,
                          "Opening Bowlers");
    choose_openers(ctx);
    name_cards(s);
    // Every match starts its own worm, even between the two sides of the last.
    s.worm = new_worm(s);
    s.strip_bowler = 0;
    update_settled_values(s);
    exchange_bowling_levels(s);
    update_projections(s);
    const int t = s.match_ground.start_time;
    s.clock_minutes = i16((t / 100) * 60 + t % 100);
    ctx.host.refresh(s, refresh_point::match_loaded);
    if (s.batting_cpu && s.bowling_cpu) simulate_computer_match(ctx);
}

void simulate_computer_match(match_context& ctx) {
    match_state& s = ctx.state;
    for (int call = 1; call <= 100; ++call) {
        ctx.host.progress(call);
        play_over(ctx);
        if (s.inns.balls == 0 && !second_innings(s)) break;  // the match has ended and been reset
    }
}

void play_over(match_context& ctx) {
    match_state& s = ctx.state;
    if (!bowling_card::in_range(s.bowler) || !batting_card::in_range(s.striker) ||
        !batting_card::in_range(s.non_striker) || !s.over_balls.in_range(s.over_no))
        return;  // no match in play

    // Start of the over: a bowler who has bowled his ten overs is changed.
    while (s.bowl_card[s.bowler].balls >= bowler_quota_balls) {
        ctx.host.announce(s.bowling_side[s.bowler].name +
                              " has bowled his full quota of 10 overs.Please select a new bowler",
                          "Full Quota Bowled");
        s.bowler = i16(ask_bowler(ctx, bowler_dialog::change, "Change Bowler"));
        ctx.host.refresh(s, refresh_point::bowler_changed);
    }
    s.maiden_flag = true;
    s.ball_boxes = {};
    carried_extras carry;

    for (int ball = 1; ball <= balls_per_over; ++ball) {
        bool extra = false;
        bowl_ball(s, ctx.random);
        const int code = s.ball_result;
        grid_over& row = s.over_balls[s.over_no];
        switch (code) {
        case 0: case 1: case 2: case 3: case 4: case 6:
            s.ball_boxes[ball] = {ball_box::kind::runs, i16(code)};
            s.live_runs += i16(code);
            carry.write(s, ball, code);
            add_line(s, code, s.striker);
            if (code == 1 || code == 3) std::swap(s.striker, s.non_striker);
            break;
        case outcome::wicket:
            wicket(ctx, ball);
            break;
        case outcome::no_ball:
        case outcome::wide:
            if (ball >= 2 && row.balls[ball - 1].is_number())
                row.balls[ball - 1].value += 1;
            else
                carry.runs += 1;
            s.live_runs += 1;
            add_line(s, code, s.striker);
            if (code == outcome::no_ball)
                s.inns.no_balls += 1;
            else
                s.inns.wides += 1;
            extra = true;
            break;
        case outcome::leg_byes:
        case outcome::byes: {
            batting_entry& faced = s.bat_card[s.striker];
            faced.balls += 1;
            faced.dots += 1;
            const int r = ctx.random.whole(4, 1);
            add_line(s, code, s.striker, r);
            if (r == 1 || r == 3) std::swap(s.striker, s.non_striker);
            s.live_runs += i16(r);
            carry.write(s, ball, r);
            if (code == outcome::leg_byes) {
                s.inns.leg_byes += i16(r);
                s.ball_boxes[ball] = {ball_box::kind::leg_byes, i16(r)};
            } else {
                s.inns.byes += i16(r);
                s.ball_boxes[ball] = {ball_box::kind::byes, i16(r)};
            }
            break;
        }
        default: break;
        }
        score_ball(s);
        if (!extra) {
            s.inns.balls += 1;
            s.bowl_card[s.bowler].balls += 1;
        }
        s.deliveries += 1;
        s.strip_bowler = s.bowler;  // the strip shows this ball under its bowler
        update_settled_values(s);
        record_bowling_figures(s);
        if (code == outcome::wicket) after_wicket_ball(ctx);
        record_worm_point(s);
        ctx.host.refresh(s, refresh_point::delivery);

        if (carry.runs > 0 && (innings_complete(s) || target_passed(s))) carry.flush_back(s, ball);
        check_innings_end(ctx);
        if (s.innings_over_flag) {
            s.innings_over_flag = false;
            return;
        }
        check_milestones(ctx);
        if (s.batting_cpu) cpu_batting_aggression(s);
        if (extra) --ball;  // the same ball is bowled again
    }
    carry.flush_back(s, balls_per_over);
    end_of_over(ctx);
}

void human_change_bowler(match_context& ctx) {
    match_state& s = ctx.state;
    if (s.bowling_cpu || !bowling_card::in_range(s.bowler)) return;
    s.bowler = i16(ask_bowler(ctx, bowler_dialog::change, "Change Bowler"));
    ctx.host.refresh(s, refresh_point::bowler_changed);
}

bool set_batsman_aggression(match_state& s, int slot, int level) {
    if (slot < 0 || slot > 1 || level < 1 || level > 5) return false;
    s.bat_aggression[static_cast<std::size_t>(slot)] = i16(level);
    return true;
}

bool set_bowler_aggression(match_state& s, int slot, int level) {
    if (slot < 0 || slot > 1 || level < 1 || level > 5) return false;
    s.bowl_aggression[static_cast<std::size_t>(slot)] = i16(level);
    return true;
}

batsman_pick computer_host::choose_batsman(const match_state& s, const std::string&) {
    return {s.last_batsman_in + 1, 3};
}

int computer_host::choose_bowler(const match_state& s, bowler_dialog dialog, const std::string&) {
    for (const bowler_candidate& c : s.cpu.bowler_candidates)
        if (bowler_selectable(s, dialog, c.side_index) && s.bowl_card[c.side_index].balls < bowler_quota_balls)
            return c.side_index;
    for (int i = 1; i <= players_per_side; ++i)
        if (bowler_selectable(s, dialog, i)) return i;
    return 1;
}

}  // namespace bail::engine
