/*
 * Formats the numbers and sentences of the match screen's small dialogs from player records,
 * batting entries and the live score, rounding half to even through the shared helpers.
 */
#include "core/engine/dialog_texts.h"

#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::engine {

// A strike rate of 32.5 gives 67.5, which rounds to the even 68.
std::string bowler_skill_text(const db::player_rec& p) {
    return number_text(round_half_even(100.0 - static_cast<double>(p.bowl_sr)));
}

std::string bowler_rpo_text(const db::player_rec& p) { return number_text(p.bowl_rpo); }

// The 64-bit product keeps runs times 100 within range before the division.
std::string strike_rate_text(int runs, int balls) {
    return number_text(round2_ratio(static_cast<std::int64_t>(runs) * 100, balls));
}

std::string aggression_strike_rate_text(const batting_entry& e) {
    return e.balls < 1 ? " - " : strike_rate_text(e.runs, e.balls);
}

std::string aggression_innings_line(const match_state& s, std::string_view abbreviation) {
    const int balls = s.inns.balls;
    std::string line(abbreviation);
    line += " are " + number_text(s.live_runs) + "/" + number_text(s.live_wickets) + " from " +
            overs_text(balls) + " Overs at ";
    // The zero case avoids dividing by zero; otherwise 112 runs from 206 balls gives 672 / 206 =
    // 3.26.
    if (balls == 0)
        line += "0.00";
    else
        line += number_text(round2_ratio(static_cast<std::int64_t>(s.live_runs) * 6, balls));
    return line + " runs per over.";
}

std::string fall_of_wicket_line(const batting_entry& e) {
    return e.name + " " + e.fielder + " " + e.how_out + "  " + number_text(e.runs) + " (" +
           number_text(e.balls) + ").";
}

}  // namespace bail::engine
