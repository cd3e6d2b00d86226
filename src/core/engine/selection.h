// The match set-up's team and squad rules: the order in which a squad is
// listed for selection, the texts of a selection row, the computer's Auto
// Select, and the checks the set-up makes before a match starts.
//
// Nothing here opens a window; the set-up and team-selection windows show
// what these functions return.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/database/records.h"

namespace bail::engine {

inline constexpr int selection_rows = db::squad_slots;  // 20
inline constexpr int eleven_count = 11;

using squad = std::array<db::player_rec, selection_rows>;  // row i is squad[i - 1]
using ticks = std::array<bool, selection_rows>;

// The squad in the order the team selection lists it: by batting role
// descending as text ("Opener", "Middle Order", "Lower Order", then the empty
// role of an empty slot), within a role by batting average from the highest.
// Equal keys keep their squad order.
squad display_order(const squad& players);

// One row of the team selection, as the window shows it. Auto Select reads
// these texts back, so what it ranks is the value as shown.
struct selection_row {
    std::string name;       // tick box caption
    std::string bat_type;   // "RH Opener"
    std::string bat_avg;    // "45"
    std::string bowl_type;  // "Spinner", "Medium Pacer/Wk"
    std::string bowl_sr;    // "32.5"
    std::string bowl_rpo;   // "4.8"
    bool shown = true;      // false for an empty squad slot (no name)
};

selection_row row_texts(const db::player_rec& p);
std::array<selection_row, selection_rows> rows_for(const squad& players);

// The counter line under the rows: "7/11 players selected so far.".
std::string selected_counter_text(int ticked);
// The counter before the first tick, as the window is designed.
inline constexpr const char* initial_counter_text = " 0 /11 players selected so far.";

int ticked_count(const ticks& t);

// The two rankings of Auto Select, as 0-based row indexes: batting by the
// average shown, highest first; bowling by the strike rate shown as a whole
// number (halves to even) plus 15 times the economy, lowest first, a hidden
// row counting 16000. Both keep row order among equal values.
struct rankings {
    std::array<int, selection_rows> batting{};
    std::array<int, selection_rows> bowling{};
};
rankings rank_rows(const std::array<selection_row, selection_rows>& rows);

// Auto Select: two batsmen by role (openers first, then middle order, then
// lower order), the four best batsmen and the four best bowlers, a
// wicket-keeper, a bowler who bats (average over 20), then the best remaining
// batsmen up to eleven. Hidden rows are never ticked. The role search stops
// once a pass for lower-order batsmen finds nobody, so a squad without one
// cannot search forever. When the fixed picks name twelve different players
// all twelve stay ticked and the person unticks one.
ticks auto_select(const std::array<selection_row, selection_rows>& rows);

// The eleven chosen by the ticks, in row order, with the seven fields that go
// on the match file (morale and the spare texts left empty). Only meaningful
// with exactly eleven ticks.
std::array<db::player_rec, eleven_count> chosen_eleven(const squad& players, const ticks& t);

// Named players of a squad (the rows the selection shows).
int named_players(const squad& players);

// "<name> has fewer than eleven players." when the squad names fewer than
// eleven players, or nothing: such a side cannot take the field. Every place
// that starts a match from a database's squads refuses it this way.
std::optional<std::string> short_side(const squad& players, const std::string& name);

// "<name> is no longer in the teams file.": a side chosen from a list of
// the teams that the file no longer holds.
std::string gone_side(const std::string& name);

// "<name> is no longer in the grounds file.": a ground chosen from a list of
// the grounds that the file no longer holds.
std::string gone_ground(const std::string& name);

// The set-up's default position in a list of `count` entries: the wanted
// position when it exists, else the last entry, else none.
std::optional<int> default_position(int wanted, int count);

// Where a list of `teams` keeps the team chosen as `chosen` when it is read
// again: the first team of that name, or none when the file no longer holds
// it or nothing was chosen. A choice that cannot be kept is left unmade, so
// that the person chooses again rather than play a team nobody chose.
std::optional<int> kept_position(const std::vector<db::team_rec>& teams, const std::string& chosen);

// The refusals of a set-up whose sides and ground were chosen from lists of
// the database's files; each sentence asks the person to choose again. Every
// set-up window (a single match, each tournament) refuses with these.

// Why the side chosen as `name` cannot take the field from `teams` as the
// file holds them now, or nothing: its list has no choice (an empty name),
// the team is gone, it no longer stands at `at` (where the list saw it, from
// 0, when given), or it has fewer than eleven players.
std::optional<std::string> chosen_side_refusal(const std::vector<db::team_rec>& teams, const std::string& name,
                                               std::optional<int> at = std::nullopt);

// Why a match cannot be played at the ground chosen as `name` from
// `grounds`, or nothing: none is chosen, or the file no longer holds it.
std::optional<std::string> chosen_ground_refusal(const std::vector<db::ground_rec>& grounds, const std::string& name);

}  // namespace bail::engine
