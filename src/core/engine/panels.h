// The match screen's panels as far as the match needs them: the values the
// panels keep (settled values, the bowling-figures list, the projections,
// the over summary, the clock), updated by the over and the innings change
// at exactly the points where the screen refreshes, and the texts the
// screen shows, made from those values when a window draws them. The
// updates change the match (the settled values and the bowling levels are
// read by every delivery); the texts only read it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine/match_state.h"

namespace bail::engine {

// --- State side of the panels (called by the over and the innings change) ---

// The batsmen panel: writes both settled values, min((balls / 2 + 2 * runs)
// * 5, 915), slot 0 from the lower batting position.
void update_settled_values(match_state& state);
// The bowling-figures list after a delivery: the bowler's row (matched by
// full name) gets his figures, or a new row is added for a new bowler.
void record_bowling_figures(match_state& state);
// At every over end and once at the match screen's load, before the
// projections: the two bowling levels change ends with the bowlers.
void exchange_bowling_levels(match_state& state);
// At every over end and once at the match screen's load: refreshes the
// last-five-overs rate and the projection or chase values.
void update_projections(match_state& state);
// Switches the screen values to the chase: live score and overs back to 0,
// commentary, bowling-figures list, ball boxes and panels emptied, and the
// first-innings projection kept for the computer captain.
void setup_second_innings(match_state& state);
// Adds the end-of-over block to the commentary.
void add_over_summary(match_state& state);
// Four minutes on.
void advance_clock(match_state& state);
// The screen values of a freshly loaded match screen.
void reset_screen_values(match_state& state);

// --- Texts --------------------------------------------------------------------

// Short team name: first character and the one after the first blank, or
// the first three characters ("New Zealand" -> "NZ", "India" -> "Ind").
std::string team_abbreviation(const std::string& team_name);
// "hh:mm" from minutes since midnight (not wrapped: 1500 gives "25:00").
std::string clock_text(int minutes);
// A bowler's name in the figures list: whole up to 11 characters, else the
// first 8, "'" and the last 2.
std::string short_name(const std::string& name);
// "10.0-2-30-4".
std::string figures_text(const bowling_figures_row& row);
// The bowler at the other end: "10.0 - 2 - 30 - 4".
std::string other_end_figures_text(const bowling_entry& e);

// The overs of the innings in play as the score box shows them: "0.00"
// before the first delivery of the first innings, "0" before that of the
// second, else the legal balls as whole overs, a point and the balls ("23.4").
std::string live_overs_text(const match_state& state);
// Score box: "R/W", "O.b Overs", the current run rate (" - " before the
// first legal ball), the partnership "37 (52)".
std::string score_text(const match_state& state);
std::string run_rate_text(const match_state& state);
std::string partnership_text(const match_state& state);
// "Last 5 :" value: the rate, or " - ".
std::string last_five_text(const match_state& state);
// The last-wicket line: name & " " & fielder & " " & how_out & " " & runs &
// "(" & balls & ") at " & score & "."; empty when none this innings.
std::string last_wicket_text(const match_state& state);

// The projection panel: heading and the five row values, top to bottom.
// First innings: "Projected Scores @" and the totals at the current rate, 4,
// 6, 8 and 10 an over ("-" before the first ball). Second innings: "To win
// X need..." and runs required, overs remaining "30.5 (185b)", required
// rate, current rate, wickets in hand (empty until the chase's first over
// end).
std::string projection_heading(const match_state& state);
std::array<std::string, 5> projection_rows(const match_state& state);
// The row captions for the innings in play.
std::array<std::string, 5> projection_captions(const match_state& state);
// Chase extras: "Target" and "Initial RR" values, "After N Overs", "X are
// R/W", "Y were R/W" (empty texts in the first innings).
struct chase_texts {
    std::string target, initial_rate, after, now, then;
};
chase_texts chase_panel_texts(const match_state& state);
// The first-innings summary beside the chase: abbreviation, "245/8",
// "38.4 Overs".
std::array<std::string, 3> first_innings_summary(const match_state& state);
// `first_inns_projection` as text ("-" when none).
std::string first_inns_projection_text(const match_state& state);

// One commentary line. `first_innings` says which innings' cards and
// elevens the item refers to (the first-innings copy after the change).
std::string commentary_text(const match_state& state, const commentary_item& item,
                            bool first_innings);
// All lines of the commentary of the innings in play, or of the first
// innings' copy (ending with the empty line and "end of byb").
std::vector<std::string> commentary_lines(const match_state& state);
std::vector<std::string> commentary_1st_lines(const match_state& state);

}  // namespace bail::engine
