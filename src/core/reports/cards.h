// What the bowling-card and partnership windows show, row by row, for the
// innings in play (`bowling_cards`, `partnerships`) and for the first innings
// (`first_innings_bowling_cards`, `first_innings_partnerships`), as the texts of their labels.
#pragma once

#include <array>
#include <string>

#include "core/engine/match_state.h"

namespace bail::reports {

// One row of a bowling card: line i of the card (bowling-side number i, in
// the order of the side). A player who has bowled no legal ball shows only
// his name: his five figures are empty.
struct bowling_card_row {
    std::string name;
    std::string overs;    // "9.5"
    std::string maidens;  // "1"
    std::string runs;     // "47"
    std::string wickets;  // "2"
    std::string rpo;      // runs an over to two decimals: "4.78", "3.6"
};

std::array<bowling_card_row, engine::players_per_side> bowling_card_rows(const engine::bowling_card& card);

// One row of a partnership window: wicket i (1 to 10).
struct partnership_row {
    std::string wicket;   // "1" to "10": always shown
    std::string batsmen;  // "A  &  B": the partner who stayed, then the batsman out
    std::string stand;    // "45 (67)"; the unbroken stand "45*  (67)"
    std::string score;    // the innings' score at the fall
    std::string overs;    // the overs at the fall, "20.0"
    bool names_shown = false;  // the batsmen and the stand are shown
    bool score_shown = false;  // the score and the overs are shown
};

using partnership_rows = std::array<partnership_row, engine::max_wickets>;

// Writes `overs_text` of entries 1 to 10 from their legal balls at the fall
// ("0.0" for a wicket not fallen). The partnership windows do this each time
// they open; the records book keeps the text with a record stand.
void fill_overs_texts(engine::fall_of_wickets& fow);

// `partnerships`: the innings in play. Fills the overs texts of `fow` first, then
// adds the unbroken stand of the two batsmen in (with fewer than ten wickets
// down) in the row after the last wicket, without score and overs.
partnership_rows partnership_rows_in_play(engine::match_state& state);

// `first_innings_partnerships`: the first innings, from `fow_1st` (whose overs texts it
// fills). Its unbroken stand is an entry of its own, stored without a fall:
// the score and the overs of that row are empty.
partnership_rows partnership_rows_first_innings(engine::match_state& state);

}  // namespace bail::reports
