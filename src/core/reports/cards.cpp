/*
 * Turns the engine's bowling card and fall-of-wickets tables into the texts of the window labels.
 * `bowling_card_rows` reads card entries 1 to `players_per_side` into rows 0 onwards. Both
 * partnership builders take the state non-const so they can fill each wicket entry's `overs_text`,
 * then map entries 1 to `max_wickets` through `fallen_row`. After that, the live builder overlays
 * the unbroken stand on the next row, and the first-innings builder blanks the stored unbroken
 * stand's score and overs.
 */
#include "core/reports/cards.h"

#include <algorithm>

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::reports {
namespace {

using engine::batting_card;
using engine::eleven_players;
using engine::fall_of_wickets;
using engine::wicket_entry;

// The label of the batsmen: the caption's "  &&  " shows as one ampersand.
std::string pair_text(const std::string& first, const std::string& second) {
    return first + "  &  " + second;
}

partnership_row fallen_row(int i, const wicket_entry& e) {
    partnership_row r;
    r.wicket = number_text(i);
    r.batsmen = pair_text(e.batsman1, e.batsman2);
    // Both figures are cast to int before formatting, giving for example "45 (67)".
    r.stand = number_text(static_cast<int>(e.stand_runs)) + " (" + number_text(static_cast<int>(e.stand_balls)) + ")";
    r.score = number_text(static_cast<int>(e.score));
    r.overs = e.overs_text;
    // A wicket that has not fallen shows only its number.
    r.names_shown = r.score_shown = !e.batsman1.empty();
    return r;
}

}  // namespace

std::array<bowling_card_row, engine::players_per_side> bowling_card_rows(const engine::bowling_card& card) {
    std::array<bowling_card_row, engine::players_per_side> rows;
    for (int i = 1; i <= engine::players_per_side; ++i) {
        const engine::bowling_entry& e = card[i];
        bowling_card_row& r = rows[static_cast<std::size_t>(i - 1)];
        r.name = e.name;
        // A bowler with no legal ball keeps only his name. This also keeps a zero divisor out of
        // the run rate below.
        if (e.balls == 0) continue;
        r.overs = overs_text(e.balls);
        r.maidens = number_text(static_cast<int>(e.maidens));
        r.runs = number_text(static_cast<int>(e.runs));
        r.wickets = number_text(static_cast<int>(e.wickets));
        // Runs times six over balls, rounded to two decimals, with the product computed in 64
        // bits. For example, 47 runs off 59 balls gives 282/59, which rounds to 4.78.
        r.rpo = rate_text(round2_ratio(std::int64_t{e.runs} * 6, e.balls));
    }
    return rows;
}

void fill_overs_texts(fall_of_wickets& fow) {
    // Entries 1 to `max_wickets` are filled; slot 0 is left untouched.
    for (int i = 1; i <= engine::max_wickets; ++i) {
        wicket_entry& e = fow[static_cast<std::size_t>(i)];
        e.overs_text = overs_text(e.balls_at_fall);
    }
}

partnership_rows partnership_rows_in_play(engine::match_state& s) {
    fill_overs_texts(s.fow);
    partnership_rows rows;
    for (int i = 1; i <= engine::max_wickets; ++i)
        rows[static_cast<std::size_t>(i - 1)] = fallen_row(i, s.fow[static_cast<std::size_t>(i)]);

    // The stand still going: the two batsmen in, lower batting position first.
    const int w = s.live_wickets;
    // Row `w` is the row of wicket w + 1, the one after the last fall. At `max_wickets` or more
    // the side is all out and no live row is written.
    if (w < 0 || w >= engine::max_wickets) return rows;
    // The lower batting position is named first, whichever batsman is on strike.
    const int lo = std::min(s.striker, s.non_striker), hi = std::max(s.striker, s.non_striker);
    if (!eleven_players::in_range(lo) || !eleven_players::in_range(hi)) return rows;
    const wicket_entry& before = s.fow[static_cast<std::size_t>(w)];
    partnership_row& r = rows[static_cast<std::size_t>(w)];
    r.batsmen = pair_text(s.batting_side[lo].name, s.batting_side[hi].name);
    // The live stand is the runs and balls since the previous fall. For example, 120 runs and 160
    // balls after a fall at 87 runs and 120 balls gives "33*  (40)".
    r.stand = number_text(s.live_runs - before.score) + "*  (" + number_text(s.inns.balls - before.balls_at_fall) + ")";
    r.names_shown = true;
    // The wicket has not fallen, so no score or overs are shown at a fall.
    r.score_shown = false;
    return rows;
}

partnership_rows partnership_rows_first_innings(engine::match_state& s) {
    fill_overs_texts(s.fow_1st);
    partnership_rows rows;
    for (int i = 1; i <= engine::max_wickets; ++i) {
        partnership_row& r = rows[static_cast<std::size_t>(i - 1)];
        r = fallen_row(i, s.fow_1st[static_cast<std::size_t>(i)]);
        // A fallen wicket always has a legal ball at its fall; "0.0" is the
        // unbroken stand the innings change stored.
        if (r.overs == "0.0") r.score.clear(), r.overs.clear();
    }
    return rows;
}

}  // namespace bail::reports
