/*
 * Turns the match state into the caption texts of the two scorecard windows and of the batsman
 * details window. Both cards share fill_rows for their eleven rows and details_of for a clicked
 * name. scorecard_view reads the live card and innings totals, first_innings_view the stored
 * first-innings card and totals, each with its own fixed wording. Rates are computed only when
 * balls is nonzero, so their text stays empty before a ball. caption_text stands apart: it
 * rewrites the stored caught-and-bowled mark for display.
 */
#include "core/engine/scorecard_view.h"

#include <initializer_list>
#include <string_view>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::engine {
namespace {

// Texts built by appending (GCC 12 misreads "(" + text at -O3 as an
// overlapping copy).
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts) out.append(p);
    return out;
}

// Whole overs, then the balls of the unfinished one: 154 balls gives 25 and 4, so "25.4".
std::string whole_overs_text(int balls) { return number_text(balls / 6) + "." + number_text(balls % 6); }

void fill_rows(scorecard_texts& t, const batting_card& card) {
    // Card positions run from 1 to players_per_side while rows run from 0, hence the i - 1.
    for (int i = 1; i <= players_per_side; ++i) {
        const batting_entry& e = card[i];
        scorecard_row& r = t.rows[static_cast<std::size_t>(i - 1)];
        r.fielder = e.fielder;
        r.how_out = e.how_out;
        r.name = e.name;
        // A row without a name is a batsman who has not come in; its runs and balls texts stay
        // empty.
        r.shown = !e.name.empty();
        if (r.shown) {
            r.runs = number_text(static_cast<int>(e.runs));
            r.balls = joined({"(", number_text(static_cast<int>(e.balls)), ")"});
        }
    }
}

batsman_details_texts details_of(const batting_entry& e, bool not_out) {
    batsman_details_texts d;
    const std::string runs = number_text(static_cast<int>(e.runs));
    const std::string balls = number_text(static_cast<int>(e.balls));
    // A batsman still in gets the fixed Not Out wording in place of the fielder and bowler parts.
    if (not_out)
        d.line = e.name + "  Not Out " + "        " + runs + " (" + balls + ").";
    else
        d.line = e.name + " " + e.fielder + " " + e.how_out + "  " + runs + " (" + balls + ").";
    d.runs = runs;
    d.balls = balls;
    d.dots = number_text(static_cast<int>(e.dots));
    d.singles = number_text(static_cast<int>(e.singles));
    d.twos = number_text(static_cast<int>(e.twos));
    d.threes = number_text(static_cast<int>(e.threes));
    d.fours = number_text(static_cast<int>(e.fours));
    d.sixes = number_text(static_cast<int>(e.sixes));
    // Strike rate is runs per hundred balls: 45 runs off 52 balls hands 4500 over 52, about 86.54,
    // to round2_ratio; the 64-bit product keeps the multiplication from overflowing int.
    if (e.balls != 0) d.strike_rate = rate_text(round2_ratio(std::int64_t{e.runs} * 100, e.balls));
    return d;
}

}  // namespace

scorecard_texts scorecard_view(const match_state& s) {
    scorecard_texts t;
    t.venue = s.match_ground.name;
    t.heading = s.batting_team_name;
    fill_rows(t, s.bat_card);
    t.total = number_text(static_cast<int>(s.live_runs));
    t.summary = joined({"(", number_text(static_cast<int>(s.live_wickets)), " wickets , ", whole_overs_text(s.inns.balls),
                        "  Overs)"});
    // Runs per over: 120 runs off 154 balls hands 720 over 154, about 4.675, to round2_ratio.
    if (s.inns.balls != 0) t.run_rate = rate_text(round2_ratio(std::int64_t{s.live_runs} * 6, s.inns.balls));
    // fill_rows has already copied each stored dismissal, so only the two batsmen at the crease
    // whose dismissal is still empty, and whose positions lie on the card, get the not-out mark.
    for (int who : {static_cast<int>(s.striker), static_cast<int>(s.non_striker)}) {
        if (batting_card::in_range(who) && s.bat_card[who].how_out.empty())
            t.rows[static_cast<std::size_t>(who - 1)].how_out = not_out_mark;
    }
    const innings_totals& i = s.inns;
    t.extras = "Extras ( No Balls " + number_text(static_cast<int>(i.no_balls)) + " Wides " +
               number_text(static_cast<int>(i.wides)) + " Leg Byes " + number_text(static_cast<int>(i.leg_byes)) +
               " Byes " + number_text(static_cast<int>(i.byes)) + " ) ";
    // The four extras are summed as numbers before turning into text, so the total need not be
    // read back from the line above.
    t.extras_total = number_text(i.no_balls + i.wides + i.leg_byes + i.byes);
    // The 1st Innings button follows second_innings(s), so it is enabled only once a first innings
    // exists to show.
    t.first_innings_button = second_innings(s);
    return t;
}

scorecard_texts first_innings_view(const match_state& s) {
    scorecard_texts t;
    t.venue = s.match_ground.name;
    // The first-innings card belongs to the side now bowling, so its heading takes the bowling
    // team's name.
    t.heading = s.bowling_team_name;
    fill_rows(t, s.bat_card_1st);
    const innings_totals& f = s.first_inns;
    t.total = number_text(static_cast<int>(f.runs));
    t.summary = joined({" (", number_text(static_cast<int>(f.wickets)), " wickets , ", whole_overs_text(f.balls),
                        "  Overs)"});
    // The first innings always has balls once it is over; a card shown
    // before then has no rate to give.
    if (f.balls != 0) t.run_rate = rate_text(round2_ratio(std::int64_t{f.runs} * 6, f.balls));
    t.extras = "Extras ( No Balls " + number_text(static_cast<int>(f.no_balls)) + ",Wides " +
               number_text(static_cast<int>(f.wides)) + " Leg Byes " + number_text(static_cast<int>(f.leg_byes)) +
               ",Byes " + number_text(static_cast<int>(f.byes)) + " ) ";
    t.extras_total = number_text(f.no_balls + f.wides + f.leg_byes + f.byes);
    return t;
}

batsman_details_texts scorecard_details(const match_state& s, int position) {
    // A position off the card gives an all-empty details window rather than reading outside it.
    if (!batting_card::in_range(position)) return {};
    const batting_entry& e = s.bat_card[position];
    // On the live card a batsman counts as not out only while he stands at either end with no
    // dismissal stored; anyone else gets the dismissal line built from his stored parts.
    const bool in = position == s.striker || position == s.non_striker;
    return details_of(e, e.how_out.empty() && in);
}

batsman_details_texts first_innings_details(const match_state& s, int position) {
    if (!batting_card::in_range(position)) return {};
    const batting_entry& e = s.bat_card_1st[position];
    // The finished first innings holds no crease positions, so the stored text "not out" alone
    // decides the wording.
    return details_of(e, e.how_out == "not out");
}

std::string caption_text(const std::string& stored) {
    // Only the game's own mark: the names around it are shown as stored.
    constexpr std::string_view stored_mark = " c && b ", shown_mark = " c & b ";
    // Only the first occurrence of the mark is replaced; a text without it comes back unchanged.
    std::string out = stored;
    if (const auto at = out.find(stored_mark); at != std::string::npos)
        out.replace(at, stored_mark.size(), shown_mark);
    return out;
}

}  // namespace bail::engine
