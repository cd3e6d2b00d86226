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

// "The team listed 5th has no name.": the entry at `at` (from 0) of a list
// of the teams is a team without a name, which cannot take the field.
std::string nameless_side(int at);

// "Please choose the second team.": the set-up window's place (from 0, in
// groups of `group_size` as side_place counts them) has no choice.
std::string unchosen_side(int place, int group_size = 0);

// The set-up's default position in a list of `count` entries: the wanted
// position when it exists, else the last entry, else none.
std::optional<int> default_position(int wanted, int count);

// The default positions of `lists` lists of the same `count` teams, the
// first wanting `first_wanted` and each next one the team after: as wanted
// where the file holds them all, else the last `lists` teams of the file, so
// that the lists name different teams while the file holds enough (and the
// last team where it does not); none in a file without teams.
std::vector<std::optional<int>> default_positions(int first_wanted, int lists, int count);

// A side as a set-up list shows it chosen: its position in the list (from
// 0; none when the list has no choice) and the name it showed there. The
// lists hold the teams in file order, so the position is the team's place
// in the teams file when it was listed. The position and the name together
// are the entry: a team without a name is an entry like any other.
struct chosen_side {
    std::optional<int> at;
    std::string name;
};

// Where a list of `teams` keeps the side chosen as `chosen` when it is read
// again: at its position when that still holds the name, else at the first
// team of the name, else (the file no longer holds it, nothing was chosen,
// or a team without a name has moved) at none. A choice that cannot be kept
// is left unmade, so that the person chooses again rather than play a team
// nobody chose.
std::optional<int> kept_position(const std::vector<db::team_rec>& teams, const chosen_side& chosen);

// "1st", "2nd", "3rd", "4th", ..., "11th", "12th", "13th", ..., "21st".
std::string ordinal(int n);

// A place of a set-up window (from 0) as its sentences name it: "first
// team", "second team", ...; where the places stand in groups of
// `group_size`, within its group: "third team of Group A".
std::string side_place(int place, int group_size = 0);

// The refusals of a set-up whose sides and ground were chosen from lists of
// the database's files; each sentence asks the person to choose again. Every
// set-up window (a single match, each tournament) refuses with these.

// How a set-up plays the sides it was given: each the team at the position
// where it was listed (a single match), or the first team of its name in the
// file (every fixture of a tournament).
enum class played_as { listed, named };

// Why the sides chosen in a set-up window's places (in its order) cannot
// take the field from `teams` as the file holds them now, or nothing. Every
// place is checked for a team that is not there before any for a team that
// cannot play, so that a side gone is named first whichever place it holds:
// no team listed at all ("There are no teams in this database."), a place
// without a choice ("Please choose the second team.", its place named by
// side_place), a team gone from the file; for sides played as listed, a
// team no longer at its position; then a team without a name ("The team
// listed 5th has no name."), or with fewer than eleven players. The first
// refusal is said.
std::optional<std::string> chosen_sides_refusal(const std::vector<db::team_rec>& teams,
                                                const std::vector<chosen_side>& sides, played_as played,
                                                int group_size = 0);

// Why a match cannot be played at the ground chosen as `name` from
// `grounds`, or nothing: none is chosen, or the file no longer holds it.
std::optional<std::string> chosen_ground_refusal(const std::vector<db::ground_rec>& grounds, const std::string& name);

}  // namespace bail::engine
