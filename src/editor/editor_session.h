// Rosterkit's shared state and everything its windows do that is not
// drawing: which teams file is open, the team and the ground being edited,
// the counts, and the steps of each button on them. Plain C++ over the
// core's teams and grounds file operations; the windows only show what this
// holds and pass on what the person typed.
//
// Texts here are Windows-1252 bytes, as on file. A failed step returns an
// error whose message is the exact text the window shows (title "Error..").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/records.h"
#include "core/util/result.h"

namespace bail::editor {

inline constexpr int listed_teams = 16;         // team buttons of the main window
inline constexpr int squad_slots = db::squad_slots;  // 20
inline constexpr int page_grounds = 30;         // ground buttons of one page
inline constexpr int listed_grounds = 2 * page_grounds;

// The texts the windows show for their fixed refusals.
inline constexpr const char* data_incorrect = "Data Incorrect!Please try again";
inline constexpr const char* squad_full_text = "No more players allowed in the squad.";
inline constexpr const char* no_home_team_text = "Please Enter Team Name";

struct editor_session {
    std::filesystem::path team_path;    // empty while no file is open
    std::filesystem::path ground_path;  // the grounds file beside it
    int team_count = 0;                 // record 1 of the teams file, as last read or raised
    db::team_rec cur_team;              // the team being edited, in memory only
    int squad_size = 0;                 // players of cur_team while the team window is open
    db::ground_rec cur_ground;
    int ground_count = 0;
    // The names on the main window's team buttons, first to last (at most 16).
    std::vector<std::string> listed_names;

    bool file_open() const { return !team_path.empty(); }
};

// --- Main window --------------------------------------------------------------

// Reads the team count and the names of the first 16 teams of the open file.
status list_teams(editor_session& session);
// Lists the teams of `path`; only when that works does it become the open
// file (with its grounds path). A failure leaves the state as it was. A path
// with no file yet gets an empty teams file (a new database); an existing
// file is only read, so a read-only one opens and lists.
status open_teams_file(editor_session& session, const std::filesystem::path& path);
// New File's check of the chosen path before anything is created: its
// database name (the file name without ".team") must be one the game can use
// (settings::is_valid_db_name), so an empty or blank name, a dialog's
// pattern such as "*.team", a name with a path separator or one holding ".."
// is refused.
status check_new_file_name(const std::filesystem::path& path);
inline constexpr const char* bad_file_name_text =
    "Please type a name for the new file. A database name cannot be empty or blank and cannot hold "
    "*, ?, /, \\ or \"..\".";
// Team k into cur_team.
status read_team(editor_session& session, int k);
// Starts a new team: an empty cur_team and squad, and its number
// (team_count + 1). Refused once the 16 buttons are full, since a further
// team could be neither shown nor edited again.
result<int> begin_new_team(editor_session& session);

// --- Team window ----------------------------------------------------------------

// The squad size of cur_team as the window starts it (0 to 20 whatever the file says).
void load_squad(editor_session& session);
// Name and squad into cur_team, then the team as a new record of the file.
status create_team(editor_session& session, std::string name);
// Name and squad into cur_team, then record k + 1.
status save_team(editor_session& session, int k, std::string name);
status delete_team(editor_session& session, int k);
// Whether a team still fits in one record of the teams file.
bool team_fits(const db::team_rec& team);

// --- Player window --------------------------------------------------------------

// The texts of the player window's fields (Windows-1252).
struct player_form {
    std::string name, bat_avg, bat_type, bowl_type, bowl_sr, bowl_rpo, morale, keeper;
};

inline constexpr const char* true_text = "True";
inline constexpr const char* false_text = "False";

// A plain decimal number: optional blanks around it, an optional sign,
// digits with at most one decimal point, and at least one digit.
std::optional<double> read_number(std::string_view text);

player_form to_form(const db::player_rec& p);
// The player the fields describe, or the message that refuses them.
result<db::player_rec> from_form(const player_form& form);

bool squad_full(const editor_session& session);
// Into slot squad_size + 1; refused when the squad is full or the team
// would no longer fit in its record.
status create_player(editor_session& session, db::player_rec p);
// Into slot k (1 to squad_size).
status save_player(editor_session& session, int k, db::player_rec p);
// Later players move up one slot; the last slot of the squad is emptied.
void delete_player(editor_session& session, int k);

// --- Ground windows ---------------------------------------------------------------

// What the ground list window shows.
struct ground_list_page {
    int page = 0;                    // 0: grounds 1 to 30, 1: grounds 31 to 60
    bool next_enabled = false;       // "---->"
    bool prev_enabled = false;       // "<----"
    std::vector<std::string> names;  // names[slot - 1] on the page's ground button `slot`
};

// Ground button `slot` (1 to 30) of the page shown holds ground 30 x page + slot.
inline int ground_on_button(const ground_list_page& list, int slot) { return page_grounds * list.page + slot; }

// Opening the list: count from the file, first page, "---->" while a second
// page exists. A missing grounds file is made first, empty (a new database's).
status load_ground_list(editor_session& session, ground_list_page& list);
// "<----": the first page with the count fresh from the file.
status show_first_page(editor_session& session, ground_list_page& list);
// "---->": the second page, with the count held in memory.
status show_second_page(editor_session& session, ground_list_page& list);
// After a ground window opened on ground g closes: its page again.
status after_ground_closed(editor_session& session, ground_list_page& list, int g);
// After the window of Add Ground closes: the second page once there is
// one, else the first.
status after_add_closed(editor_session& session, ground_list_page& list);

// The number of a new ground (ground_count + 1); refused at 60 grounds,
// since a sixty-first could not be listed.
result<int> begin_new_ground(const editor_session& session);
// The home-team choices: the listed team names, then "Neutral".
std::vector<std::string> home_team_choices(const editor_session& session);

struct ground_form {
    std::string name, home_team;
    int spin = 1, medium = 1, fast = 1, pitch = 1, bounce = 1;
    std::string start_time;
};
ground_form to_form(const db::ground_rec& g);
// The ground the fields describe; the start time must be one to four digits.
result<db::ground_rec> from_form(const ground_form& form);
bool ground_fits(const db::ground_rec& ground);
inline int clamp_rating(int value) { return value < 1 ? 1 : value > 4 ? 4 : value; }

status read_ground(editor_session& session, int g);  // into cur_ground
// Ground `number` (= ground_count + 1 when the window opened) as the new last ground.
status create_ground(editor_session& session, int number, const db::ground_rec& ground);
status save_ground(editor_session& session, int g, const db::ground_rec& ground);
status delete_ground(editor_session& session, int g);

}  // namespace bail::editor
