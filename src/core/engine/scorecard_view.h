// What the two scorecard windows show: the batting card of the innings in
// play (or of the innings just finished) and the first innings' card, row by
// row, with the totals, the run rate and the extras, exactly as the windows
// caption them; and the batsman details that a click on a name opens.
#pragma once

#include <array>
#include <string>

#include "core/engine/match_state.h"

namespace bail::engine {

struct scorecard_row {
    bool shown = false;    // false: the batsman has not come in, the row is empty
    std::string name;      // the name button
    std::string fielder;   // fielder part of the dismissal, as stored (" c X")
    std::string how_out;   // bowler part as stored, or the not-out mark
    std::string runs;      // "45"
    std::string balls;     // "(52)"
};

struct scorecard_texts {
    std::string heading;  // the batting side
    std::string venue;
    std::array<scorecard_row, players_per_side> rows;  // batting positions 1 to 11
    std::string total;         // "245"
    std::string summary;       // "(3 wickets , 25.4  Overs)"
    std::string run_rate;      // "4.67", or empty before the first legal ball
    std::string extras;        // "Extras ( No Balls 1 Wides 3 Leg Byes 2 Byes 0 ) "
    std::string extras_total;  // "6"
    bool first_innings_button = false;  // "1st Innings" enabled
};

// The mark a batsman still in gets on the card of the innings in play.
inline constexpr const char* not_out_mark = "  Not Out   ";

// `scorecard`: the innings in play (at the end of the first innings, the
// innings just finished; at the end of the match, the second innings).
scorecard_texts scorecard_view(const match_state& state);
// `first_innings_scorecard`: the first innings, in the second innings or at
// the match end.
scorecard_texts first_innings_view(const match_state& state);

// The batsman details window as the scorecards fill it.
struct batsman_details_texts {
    std::string line;  // the dismissal line at the top
    std::string runs, balls, dots, singles, twos, threes, fours, sixes;
    std::string strike_rate;  // empty when he has faced no ball
};
// Row `position` (1 to 11) of the card the scorecard shows.
batsman_details_texts scorecard_details(const match_state& state, int position);
// Row `position` of the first innings' card.
batsman_details_texts first_innings_details(const match_state& state, int position);

// A stored dismissal text, or a line holding one, as a caption shows it:
// the caught-and-bowled mark " c && b " reads " c & b ". Names keep every
// ampersand they have (" c && b A&&B" reads " c & b A&&B").
std::string caption_text(const std::string& stored);

}  // namespace bail::engine
