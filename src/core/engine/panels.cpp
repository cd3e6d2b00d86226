/*
 * Keeps the match screen's panel values in the match state and turns them into the texts the
 * screen draws. The state-side functions write fields that later deliveries and the text functions
 * read: the settled values, the bowling-figures list, the projections panel and the commentary
 * items. Commentary is stored as small items: a kind, a batsman index, a bowler index and up to
 * four numbers taken when the item is pushed. commentary_text renders an item only when asked, so
 * names come from the cards at draw time while the figures stay as they were pushed. The text
 * functions only read the state.
 */
#include "core/engine/panels.h"

#include <algorithm>
#include <cstdio>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::engine {
namespace {

using std::to_string;

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// Appends one commentary item; the batsman and bowler indices are narrowed to 8 bits and `n`
// carries the figures frozen at this moment for commentary_text to print later.
void push(match_state& s, commentary_kind kind, int batsman = 0, int bowler = 0,
          std::array<std::int16_t, 4> n = {}) {
    commentary_item item;
    item.kind = kind;
    item.batsman = static_cast<std::int8_t>(batsman);
    item.bowler = static_cast<std::int8_t>(bowler);
    item.n = n;
    s.commentary.push_back(item);
}

// Example: 20 runs off 30 balls gives (15 + 40) * 5 = 275; 80 off 60 gives 950, which is capped to
// 915.
float settled(const batting_entry& e) {
    double v = (e.balls / 2.0 + 2.0 * e.runs) * 5.0;
    return static_cast<float>(v > 915 ? 915 : v);
}

}  // namespace

// --- State side ------------------------------------------------------------------

void update_settled_values(match_state& s) {
    // Slots follow batting position, not who is on strike, so a single that swaps the ends leaves
    // each value in its slot.
    const int lo = std::min(s.striker, s.non_striker), hi = std::max(s.striker, s.non_striker);
    s.settled_value[0] = batting_card::in_range(lo) ? settled(s.bat_card[lo]) : 0.0f;
    s.settled_value[1] = batting_card::in_range(hi) ? settled(s.bat_card[hi]) : 0.0f;
}

void record_bowling_figures(match_state& s) {
    if (!bowling_card::in_range(s.bowler)) return;
    const bowling_entry& e = s.bowl_card[s.bowler];
    auto update = [&](bowling_figures_row& row) {
        row.balls = e.balls;
        row.maidens = e.maidens;
        row.runs = e.runs;
        row.wickets = e.wickets;
    };
    // Rows are told apart by full name and a row is added only for a name
    // not yet listed, so at most one row matches: most often the one this
    // bowler opened.
    for (bowling_figures_row& row : s.bowling_order)
        if (row.bowler == s.bowler && row.name == e.name) return update(row);
    for (bowling_figures_row& row : s.bowling_order)
        if (row.name == e.name) return update(row);
    // The row keeps the bowler index it was opened with, which the first pass above compares
    // against.
    s.bowling_order.push_back({e.name, e.balls, e.maidens, e.runs, e.wickets, s.bowler});
}

// The levels belong to the two ends, so they swap when the bowlers change ends at the over end.
void exchange_bowling_levels(match_state& s) { std::swap(s.bowl_aggression[0], s.bowl_aggression[1]); }

void update_projections(match_state& s) {
    projections_panel& p = s.projections;

    const int b = s.inns.balls;
    // `n` counts completed overs. Over rows are numbered from 1, so the last five are rows n-4 to
    // n; for n = 7 they are rows 3 to 7. The rate stays unset until a sixth over has begun.
    const int n = b / balls_per_over;
    if (n - 4 <= 0) {
        p.last_five_rate.reset();
    } else {
        int sum = 0;
        // The bound on overs_per_innings keeps the index inside over_balls, which can shorten the
        // sum while the divisor stays 5.
        for (int o = n - 4; o <= n && o <= overs_per_innings; ++o) sum += s.over_balls[o].runs();
        p.last_five_rate = sum / 5.0;
    }

    const int r = s.live_runs;
    if (!second_innings(s)) {
        // Before the first ball there is no rate to project from, and the panel shows dashes.
        if (b == 0) {
            p.projected.reset();
            return;
        }
        const int left = balls_per_innings - b;
        // Row 0 projects the current rate over the balls left, with the product widened to 64
        // bits. Rows 1 to 4 add 4, 6, 8 or 10 runs for every 6 balls left. For example, at 100
        // runs off 120 balls with 180 balls left: 100 + 150 = 250 at the current rate, 220 at 4 an
        // over, 280 at 6.
        p.projected = std::array<std::int32_t, 5>{
            static_cast<std::int32_t>(r + round_ratio(std::int64_t{r} * left, b)),
            static_cast<std::int32_t>(r + round_ratio(4 * left, 6)), r + left,
            static_cast<std::int32_t>(r + round_ratio(8 * left, 6)),
            static_cast<std::int32_t>(r + round_ratio(10 * left, 6))};
        return;
    }

    // The chase needs one run more than the first innings made.
    const int target = s.first_inns.runs + 1;
    const int w = s.live_wickets;
    const int left = balls_per_innings - b;
    p.chase_shown = true;
    p.target = target;
    p.initial_rate = target * 6.0 / 300.0;
    p.runs_required = target - r;
    p.balls_remaining = left;
    // With no balls left or none bowled, the division is skipped and the rate keeps whatever value
    // it already held.
    if (left > 0) p.required_rate = p.runs_required * 6.0 / left;
    if (b != 0) p.current_rate = static_cast<double>(r) / b * 6.0;
    p.wickets_in_hand = max_wickets - w;
    p.runs_now = r;
    p.wickets_now = w;
    p.overs_done = n;
    // Clamps the index so an innings at full length still reads the last first-innings row; row 0
    // holds the first innings before any over.
    const int stage = std::min(n, overs_per_innings);
    p.first_runs_then = p.first_runs_by_over[static_cast<std::size_t>(stage)];
    p.first_wickets_then = p.first_wickets_by_over[static_cast<std::size_t>(stage)];
}

void reset_screen_values(match_state& s) {
    // Resets everything, including the projections panel as a whole and the kept first-innings
    // projection; setup_second_innings keeps both.
    s.live_runs = 0;
    s.live_wickets = 0;
    s.deliveries = 0;
    s.bat_aggression = {1, 2};
    s.bowl_aggression = {1, 2};
    s.settled_value = {0, 0};
    s.first_inns_projection.reset();
    s.commentary.clear();
    s.bowling_order.clear();
    s.projections = {};
    s.ball_boxes = {};
    s.strip_bowler = 0;
    s.last_wicket_batsman = 0;
    s.last_wicket_score = 0;
    s.over_end_runs.reset();
}

void setup_second_innings(match_state& s) {
    s.live_runs = 0;
    s.live_wickets = 0;
    s.deliveries = 0;
    s.over_end_runs.reset();
    s.commentary.clear();
    s.bowling_order.clear();
    s.ball_boxes = {};
    // The computer captain of the chase keeps the "6 per over" row as it stood.
    if (s.projections.projected)
        s.first_inns_projection = (*s.projections.projected)[2];
    else
        s.first_inns_projection.reset();
    const auto last_five = s.projections.last_five_rate;  // not touched here
    // Only the last-five rate survives the reset. The chase values are filled in at the chase's
    // first over end, so until then projection_rows shows empty texts.
    s.projections = {};
    s.projections.last_five_rate = last_five;
    // The first innings' grid, summed over by over for the chase panel.
    int runs = 0, wickets = 0;
    // Running totals, so a row holds the first innings' score after that over: overs of 5 and 7
    // runs give rows of 5 and 12. Wickets are counted from the grid cells marked as wickets.
    for (int o = 1; o <= overs_per_innings; ++o) {
        runs += s.over_balls_1st[o].runs();
        for (const grid_cell& c : s.over_balls_1st[o].balls) wickets += c.value == grid_cell::wicket;
        s.projections.first_runs_by_over[static_cast<std::size_t>(o)] = i16(runs);
        s.projections.first_wickets_by_over[static_cast<std::size_t>(o)] = i16(wickets);
    }
    s.last_wicket_batsman = 0;
    s.last_wicket_score = 0;
}

void add_over_summary(match_state& s) {
    // Call it before the over number or the ends change, since it reads the over's grid row, both
    // batsmen and the current bowler.
    const int over_runs = s.over_balls[s.over_no].runs();
    const int lo = std::min(s.striker, s.non_striker), hi = std::max(s.striker, s.non_striker);
    const bowling_entry& bw = s.bowl_card[s.bowler];
    push(s, commentary_kind::summary_rule);
    push(s, commentary_kind::summary_heading, 0, 0, {s.over_no, i16(over_runs)});
    push(s, commentary_kind::summary_score, 0, 0, {s.live_runs, s.live_wickets});
    push(s, commentary_kind::summary_rule);
    push(s, commentary_kind::summary_rate, 0, 0, {s.live_runs, s.inns.balls});
    push(s, commentary_kind::summary_rule);
    // Batsmen are listed by batting position, the same order as the settled values.
    push(s, commentary_kind::summary_batsman, lo, 0, {s.bat_card[lo].runs, s.bat_card[lo].balls});
    push(s, commentary_kind::summary_batsman, hi, 0, {s.bat_card[hi].runs, s.bat_card[hi].balls});
    push(s, commentary_kind::summary_rule);
    push(s, commentary_kind::summary_bowler, 0, s.bowler, {bw.balls, bw.maidens, bw.runs, bw.wickets});
    push(s, commentary_kind::summary_close);
    push(s, commentary_kind::blank);
}

// Each over moves the screen clock four minutes.
void advance_clock(match_state& s) { s.clock_minutes = i16(s.clock_minutes + 4); }

// --- Texts ---------------------------------------------------------------------

std::string team_abbreviation(const std::string& name) {
    const auto blank = name.find(' ');
    if (blank != std::string::npos) {
        std::string a = name.substr(0, 1);
        // Takes the character after the blank only if there is one, so a name ending in a blank
        // gives one letter. Names shorter than three characters come back whole.
        if (blank + 1 < name.size()) a += name[blank + 1];
        return a;
    }
    return name.substr(0, 3);
}

std::string clock_text(int minutes) {
    char buf[32];
    // Hours are not taken modulo 24.
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
    return buf;
}

std::string short_name(const std::string& name) {
    if (name.size() <= 11) return name;
    // For example, "Abcdefghijkl" (12 characters) becomes "Abcdefgh'kl".
    return name.substr(0, 8) + "'" + name.substr(name.size() - 2);
}

std::string figures_text(const bowling_figures_row& r) {
    return overs_text(r.balls) + "-" + to_string(r.maidens) + "-" + to_string(r.runs) + "-" +
           to_string(r.wickets);
}

std::string other_end_figures_text(const bowling_entry& e) {
    return overs_text(e.balls) + " - " + to_string(e.maidens) + " - " + to_string(e.runs) + " - " +
           to_string(e.wickets);
}

std::string live_overs_text(const match_state& s) {
    // Tests `deliveries` rather than the legal-ball count, so once anything has been bowled the
    // overs text follows the legal balls, even if that is 0.
    if (s.deliveries == 0) return second_innings(s) ? "0" : "0.00";
    return overs_text(s.inns.balls);
}

std::string score_text(const match_state& s) {
    return to_string(s.live_runs) + "/" + to_string(s.live_wickets);
}

std::string run_rate_text(const match_state& s) {
    // Guards the division before the first legal ball.
    if (s.inns.balls < 1) return " - ";
    return rate_text(s.live_runs * 6.0 / s.inns.balls);
}

std::string partnership_text(const match_state& s) {
    // The partnership is measured from the fall-of-wicket entry at the current wicket count. The
    // clamp keeps that index inside `fow`. Example: at 120/3 after 192 balls, with an entry of 83
    // at 140 balls, this gives "37 (52)".
    const int w = std::clamp<int>(s.live_wickets, 0, max_wickets);
    const wicket_entry& e = s.fow[static_cast<std::size_t>(w)];
    return to_string(s.live_runs - e.score) + " (" + to_string(s.inns.balls - e.balls_at_fall) + ")";
}

std::string last_five_text(const match_state& s) {
    return s.projections.last_five_rate ? rate_text(*s.projections.last_five_rate) : " - ";
}

std::string last_wicket_text(const match_state& s) {
    // An index outside the card gives an empty line.
    if (!batting_card::in_range(s.last_wicket_batsman)) return {};
    const batting_entry& e = s.bat_card[s.last_wicket_batsman];
    return e.name + " " + e.fielder + " " + e.how_out + " " + to_string(e.runs) + "(" +
           to_string(e.balls) + ") at " + to_string(s.last_wicket_score) + ".";
}

std::string projection_heading(const match_state& s) {
    if (second_innings(s) && s.projections.chase_shown)
        return "To win " + team_abbreviation(s.batting_team_name) + " need...";
    return "Projected Scores @";
}

std::array<std::string, 5> projection_rows(const match_state& s) {
    const projections_panel& p = s.projections;
    if (!second_innings(s)) {
        if (!p.projected) return {"-", "-", "-", "-", "-"};
        std::array<std::string, 5> rows;
        for (std::size_t i = 0; i < 5; ++i) rows[i] = to_string((*p.projected)[i]);
        return rows;
    }
    if (!p.chase_shown) return {};
    const int bl = p.balls_remaining;
    // Balls left are split by 6 into overs: 185 becomes "30.5 (185b)". An unset rate shows as an
    // empty text.
    return {to_string(p.runs_required),
            to_string(bl / 6) + "." + to_string(bl % 6) + " (" + to_string(bl) + "b)",
            p.required_rate ? rate_text(*p.required_rate) : std::string{},
            p.current_rate ? rate_text(*p.current_rate) : std::string{},
            to_string(p.wickets_in_hand)};
}

std::array<std::string, 5> projection_captions(const match_state& s) {
    if (second_innings(s)) return {"Runs Reqd.", "Overs rem.", "RR Reqd.", "Current RR", "Wkts in hand"};
    return {"Current RR", "4 per over", "6 per over", "8 per over", "10 per over"};
}

chase_texts chase_panel_texts(const match_state& s) {
    chase_texts t;
    if (!second_innings(s)) return t;
    const std::string now = team_abbreviation(s.batting_team_name);
    const std::string then = team_abbreviation(s.bowling_team_name);
    const projections_panel& p = s.projections;
    // Before the chase's first over end the chase values are unset, so fixed zero scores are shown
    // instead.
    if (!p.chase_shown) {
        t.now = now + " are 0/0";
        t.then = then + " were 0/0";
        return t;
    }
    t.target = to_string(p.target);
    t.initial_rate = rate_text(p.initial_rate);
    t.after = "After " + to_string(p.overs_done) + " Overs";
    t.now = now + " are " + to_string(p.runs_now) + "/" + to_string(p.wickets_now);
    t.then = then + " were " + to_string(p.first_runs_then) + "/" + to_string(p.first_wickets_then);
    return t;
}

std::array<std::string, 3> first_innings_summary(const match_state& s) {
    if (!second_innings(s)) return {};
    return {team_abbreviation(s.bowling_team_name),
            to_string(s.first_inns.runs) + "/" + to_string(s.first_inns.wickets),
            overs_text(s.first_inns.balls) + " Overs"};
}

std::string first_inns_projection_text(const match_state& s) {
    return s.first_inns_projection ? to_string(*s.first_inns_projection) : "-";
}

std::string commentary_text(const match_state& s, const commentary_item& item, bool first_innings) {
    // The first-innings copy needs its own cards only once the second innings is in play. Then the
    // side that batted first is the one now bowling, which is why the team name switches too.
    const bool copy = first_innings && second_innings(s);
    const batting_card& bat = copy ? s.bat_card_1st : s.bat_card;
    const bowling_card& bowl = copy ? s.bowl_card_1st : s.bowl_card;
    const std::string& team = copy ? s.bowling_team_name : s.batting_team_name;
    // An index outside the card gives an empty entry, so the line still renders with blank names.
    auto batsman = [&]() -> const batting_entry& {
        static const batting_entry none;
        return batting_card::in_range(item.batsman) ? bat[item.batsman] : none;
    };
    auto bowler_name = [&]() -> const std::string& {
        static const std::string none;
        return bowling_card::in_range(item.bowler) ? bowl[item.bowler].name : none;
    };
    const auto& n = item.n;
    switch (item.kind) {
    case commentary_kind::delivery: {
        std::string line = bowler_name() + " to " + batsman().name + " : ";
        // Codes 0, 1 and 3 and the extras have their own wording. Any other code, such as 4 or 6,
        // prints as "<code> runs". For byes and leg byes, n[0] holds the number of runs.
        switch (item.code) {
        case 0: return line + "no run.";
        case 1: return line + "1 run.";
        case 3: return line + "3 runs.";
        case 7: return line + "Wicket!";
        case 8: return line + "no ball.";
        case 9: return line + "Wide.";
        case 10: return line + to_string(n[0]) + "Leg Bye(s).";
        case 11: return line + to_string(n[0]) + "Bye(s).";
        default: return line + to_string(item.code) + " runs.";
        }
    }
    case commentary_kind::wicket_rule: return "--------------------";
    case commentary_kind::wicket_detail: {
        const batting_entry& e = batsman();
        return e.name + "  " + e.fielder + " " + e.how_out + " " + to_string(e.runs) + " (" +
               to_string(e.balls) + ")";
    }
    case commentary_kind::wicket_boundaries: {
        const batting_entry& e = batsman();
        return "Fours : " + to_string(e.fours) + "   Sixes : " + to_string(e.sixes);
    }
    case commentary_kind::summary_rule: return "-----------------";
    case commentary_kind::summary_heading:
        return "End of Over No." + to_string(n[0]) + "     (" + to_string(n[1]) + " runs)";
    case commentary_kind::summary_score:
        return team_abbreviation(team) + "   " + to_string(n[0]) + "/" + to_string(n[1]);
    case commentary_kind::summary_rate:
        // The rate is worked out again from the runs and legal balls stored at the over end, with
        // " - " when no legal ball had been bowled.
        return " Run Rate : " + (n[1] < 1 ? std::string(" - ") : rate_text(n[0] * 6.0 / n[1]));
    case commentary_kind::summary_batsman:
        return batsman().name + "     " + to_string(n[0]) + " (" + to_string(n[1]) + ")";
    case commentary_kind::summary_bowler:
        return bowler_name() + "     " + overs_text(n[0]) + "-" + to_string(n[1]) + "-" +
               to_string(n[2]) + "-" + to_string(n[3]);
    case commentary_kind::summary_close: return "=================";
    case commentary_kind::blank: return {};
    case commentary_kind::end_of_byb: return "end of byb";
    }
    return {};
}

std::vector<std::string> commentary_lines(const match_state& s) {
    std::vector<std::string> lines;
    lines.reserve(s.commentary.size());
    for (const commentary_item& item : s.commentary) lines.push_back(commentary_text(s, item, false));
    return lines;
}

std::vector<std::string> commentary_1st_lines(const match_state& s) {
    std::vector<std::string> lines;
    lines.reserve(s.commentary_1st.size());
    for (const commentary_item& item : s.commentary_1st) lines.push_back(commentary_text(s, item, true));
    return lines;
}

}  // namespace bail::engine
