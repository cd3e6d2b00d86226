/*
 * Turns what the editor's windows ask for into reads and writes of the teams and grounds files
 * through the core, keeping the results in the shared editor_session. Each step checks its input
 * and the record size before it writes, and on success updates the counts and the team or ground
 * being edited. A step that fails returns an error holding the text the window shows. Core errors
 * are reworded by what failed: reading or writing, and teams or grounds. The ground list's pages
 * are filled from the count in the session, and `list_first_page` refreshes that count.
 */
#include "editor/editor_session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/database/field_codec.h"
#include "core/database/teams_file.h"
#include "core/settings/settings.h"
#include "core/util/number_text.h"
#include "core/util/rounding.h"

namespace bail::editor {
namespace {

// Each says what failed, then the core's clause why, each line a sentence.
error teams_read_error(const error& e) {
    // sentence() is applied to the core's clause so the second line reads as a sentence of its own
    // under the editor's first line.
    return error{"The teams file could not be read.\n" + sentence(e.message), e.kind};
}
error grounds_read_error(const error& e) {
    return error{"The grounds file could not be read.\n" + sentence(e.message), e.kind};
}

// A step that changes a file reads it first: a file that cannot be read, or
// is damaged, is reported as every reader reports it; only a failure to
// write says that the file could not be written.
error teams_write_error(const error& e) {
    // Reading before writing means a write step can fail with a read or damaged kind, and that
    // case keeps the reader's wording rather than claiming a write failed.
    if (e.kind == failure::read || e.kind == failure::damaged) return teams_read_error(e);
    return error{"The teams file could not be written.\n" + sentence(e.message), e.kind};
}
error grounds_write_error(const error& e) {
    if (e.kind == failure::read || e.kind == failure::damaged) return grounds_read_error(e);
    return error{"The grounds file could not be written.\n" + sentence(e.message), e.kind};
}

// Returned by create_team, save_team, create_player and save_player once encoding shows the team
// exceeds db::database_record_length.
const error team_too_long{
    "The team is too long for the teams file: its name and the names and types of its players "
    "together take more than one record of 1500 bytes holds. Please shorten some of them."};
const error ground_too_long{
    "The ground is too long for the grounds file: its name and home team together take more than "
    "one record of 1500 bytes holds. Please shorten its name."};
const error bad_keeper{"Please choose True or False for Wicket Keeper."};
const error bad_start_time{
    "Please enter the start time as a 24-hour clock number of up to four digits, such as 1430."};

// Only spaces and tabs count as blanks, so a trailing newline or other control character makes the
// text fail to parse.
std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The digits-and-point part of a plain decimal number and its sign, or
// nothing when the text is not one.
std::optional<std::pair<bool, std::string_view>> decimal_parts(std::string_view text) {
    // Sign and blanks are stripped here so the loop below sees only digits and points; for example
    // " -12.5 " yields {true, "12.5"}.
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else return std::nullopt;
    }
    // This refuses ".", "" and "1.2.3", so parse_decimal never sees an empty string and can safely
    // read digits.front().
    if (digits == 0 || points > 1) return std::nullopt;
    return std::pair{negative, text};
}

template <class T>
std::optional<T> parse_decimal(std::string_view text) {
    auto parts = decimal_parts(text);
    if (!parts) return std::nullopt;
    // from_chars wants a digit before the point.
    std::string digits(parts->second);
    // For example "-.5" arrives as ".5", becomes "0.5", parses to 0.5, and is then negated to
    // -0.5.
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    T value{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // The whole text must be consumed and the value finite; an out-of-range result sets ec and is
    // refused rather than clamped.
    if (ec != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return parts->first ? -value : value;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also compares lengths, so "true" matches "True" while "Tru"
    // does not; only ASCII letters are folded.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Reads the count and the names of the first 16 teams of a teams file: the
// whole count checked once, then the page read in one go.
status list_file(const std::filesystem::path& path, int& count, std::vector<std::string>& names) {
    // The full count is kept even when it is above 16: with 40 teams, names 1 to 16 are read and
    // count becomes 40.
    auto found = db::read_team_count(path);
    if (!found) return teams_read_error(found.err());
    auto teams = db::read_teams(path, 1, std::min(*found, listed_teams));
    if (!teams) return teams_read_error(teams.err());
    std::vector<std::string> read;
    for (auto& team : *teams) read.push_back(std::move(team.name));
    // The outputs are written only after both reads succeed, so a failure leaves the caller's
    // count and names as they were.
    count = *found;
    names = std::move(read);
    return {};
}

// The count fresh from the grounds file and the names of grounds 1 to 30.
status list_first_page(editor_session& session, ground_list_page& list) {
    // The count is stored in the session before the names are read, so a failed name read still
    // leaves the fresh count behind.
    auto count = db::read_ground_count(session.ground_path);
    if (!count) return grounds_read_error(count.err());
    session.ground_count = *count;
    auto grounds = db::read_grounds(session.ground_path, 1, std::min(session.ground_count, page_grounds));
    if (!grounds) return grounds_read_error(grounds.err());
    // Only the names and the page number are set; the arrow flags are left to the callers.
    list.names.clear();
    for (auto& g : *grounds) list.names.push_back(std::move(g.name));
    list.page = 0;
    return {};
}

}  // namespace

// --- Main window --------------------------------------------------------------

status list_teams(editor_session& session) {
    return list_file(session.team_path, session.team_count, session.listed_names);
}

// The path is adopted only after it has been created and listed, so a path that fails keeps the
// previously open file in place.
status open_teams_file(editor_session& session, const std::filesystem::path& path) {
    // Choosing a path that holds no file yet starts a new database: its
    // empty teams file is made now, its grounds file when the ground list
    // first opens it.
    if (status s = db::create_empty_file(path); !s) return teams_write_error(s.err());
    int count = 0;
    std::vector<std::string> names;
    // The names go into locals first; open_teams_file copies them into the session only once the
    // listing has worked.
    if (status s = list_file(path, count, names); !s) return s;
    session.team_path = path;
    session.ground_path = db::grounds_path(path);
    session.team_count = count;
    session.listed_names = std::move(names);
    return {};
}

status check_new_file_name(const std::filesystem::path& path) {
    // The name as the game reads it; a name the settings file cannot store
    // is checked as it stands.
    std::string name;
    // The settings form of the name is preferred; the raw UTF-8 bytes are a fallback for a name
    // that form cannot hold.
    if (auto text = settings::text_from_path(path.filename())) {
        name = std::move(*text);
    } else {
        const std::u8string file = path.filename().u8string();
        name.assign(file.begin(), file.end());
    }
    // The database is the file name without ".team" ("x..y" is a file of
    // its own, and no database name).
    constexpr std::string_view extension = ".team";
    // Only a trailing ".team" is cut: "league.team" is checked as "league", and a bare "league" is
    // checked unchanged.
    if (name.ends_with(extension)) name.resize(name.size() - extension.size());
    if (!settings::is_valid_db_name(name)) return error{bad_file_name_text};
    return {};
}

status read_team(editor_session& session, int k) {
    auto team = db::read_team(session.team_path, k);
    if (!team) return teams_read_error(team.err());
    session.cur_team = std::move(*team);
    return {};
}

result<int> begin_new_team(editor_session& session) {
    // With 16 teams this refuses the new one; with 3 it empties cur_team and the squad and returns
    // 4.
    if (session.team_count >= listed_teams)
        return error{"No more teams can be added: the editor lists " + std::to_string(listed_teams) + " teams."};
    session.cur_team = {};
    session.squad_size = 0;
    return session.team_count + 1;
}

// --- Team window ----------------------------------------------------------------

void load_squad(editor_session& session) {
    // A damaged player_count is kept within the 20 slots: -3 gives 0 and 25 gives 20.
    session.squad_size = std::clamp<int>(session.cur_team.player_count, 0, squad_slots);
}

bool team_fits(const db::team_rec& team) {
    return db::encode(team).size() <= static_cast<std::size_t>(db::database_record_length);
}

status create_team(editor_session& session, std::string name) {
    session.cur_team.name = std::move(name);
    // The squad size the window tracks, not the count read from the file, becomes the team's
    // player count.
    session.cur_team.player_count = static_cast<std::int16_t>(session.squad_size);
    if (status s = db::check_not_blank(session.cur_team); !s) return s;
    if (!team_fits(session.cur_team)) return team_too_long;
    // The core is given the count held in memory and returns the new one, which replaces it.
    auto count = db::create_team(session.team_path, session.team_count, session.cur_team);
    if (!count) return teams_write_error(count.err());
    session.team_count = *count;
    // cur_team is cleared only on success; after a refusal it keeps the name and count just set,
    // so the window can try again.
    session.cur_team = {};
    return {};
}

status save_team(editor_session& session, int k, std::string name) {
    session.cur_team.name = std::move(name);
    session.cur_team.player_count = static_cast<std::int16_t>(session.squad_size);
    // The name has already been written into cur_team when this check refuses k.
    if (k < 1 || k > session.team_count) return error{"There is no team " + std::to_string(k) + " to save."};
    if (status s = db::check_not_blank(session.cur_team); !s) return s;
    if (!team_fits(session.cur_team)) return team_too_long;
    // Write failures are reworded by teams_write_error; the blank and size refusals above are
    // returned as they stand.
    if (status s = db::save_team(session.team_path, k, session.cur_team); !s) return teams_write_error(s.err());
    session.cur_team = {};
    return {};
}

status delete_team(editor_session& session, int k) {
    // The core returns the count after the deletion, and team_count takes it.
    auto count = db::delete_team(session.team_path, k);
    if (!count) return teams_write_error(count.err());
    session.team_count = *count;
    session.cur_team = {};
    return {};
}

// --- Player window --------------------------------------------------------------

std::optional<double> read_number(std::string_view text) { return parse_decimal<double>(text); }

player_form to_form(const db::player_rec& p) {
    return {p.name,          number_text(static_cast<int>(p.bat_avg)), p.bat_type,  p.bowl_type,
            number_text(p.bowl_sr), number_text(p.bowl_rpo),          p.morale,    p.keeper ? true_text : false_text};
}

result<db::player_rec> from_form(const player_form& form) {
    // The three number fields must all parse before anything else is checked; any failure gives
    // the fixed "Data Incorrect" text.
    const auto bat_avg = parse_decimal<double>(form.bat_avg);
    const auto bowl_sr = parse_decimal<float>(form.bowl_sr);
    const auto bowl_rpo = parse_decimal<float>(form.bowl_rpo);
    if (!bat_avg || !bowl_sr || !bowl_rpo) return error{data_incorrect};
    // Rounding comes before the range check, so it is the rounded average that must fit in
    // int16_t.
    const double average = round_half_even(*bat_avg);
    if (average < INT16_MIN || average > INT16_MAX) return error{data_incorrect};

    db::player_rec p;
    const std::string_view keeper = trim(form.keeper);
    // The keeper field must say True or False in any letter case, with blanks allowed around it,
    // for example " false ".
    if (same_ignoring_case(keeper, true_text)) p.keeper = true;
    else if (same_ignoring_case(keeper, false_text)) p.keeper = false;
    else return bad_keeper;

    p.name = form.name;
    p.bat_avg = static_cast<std::int16_t>(average);
    p.bowl_sr = *bowl_sr;
    p.bowl_rpo = *bowl_rpo;
    p.bat_type = form.bat_type;
    p.bowl_type = form.bowl_type;
    p.morale = form.morale;
    return p;
}

bool squad_full(const editor_session& session) { return session.squad_size >= squad_slots; }

status create_player(editor_session& session, db::player_rec p) {
    if (squad_full(session)) return error{squad_full_text};
    // A copy is changed and measured, so a player that makes the team too long leaves cur_team and
    // squad_size untouched.
    db::team_rec team = session.cur_team;
    // players is indexed from zero, so index squad_size is the next free slot, squad_size + 1
    // counted from one.
    team.players[session.squad_size] = std::move(p);
    if (!team_fits(team)) return team_too_long;
    session.cur_team = std::move(team);
    ++session.squad_size;
    return {};
}

status save_player(editor_session& session, int k, db::player_rec p) {
    if (k < 1 || k > session.squad_size) return error{"There is no player " + std::to_string(k) + " in the squad."};
    db::team_rec team = session.cur_team;
    team.players[k - 1] = std::move(p);
    if (!team_fits(team)) return team_too_long;
    session.cur_team = std::move(team);
    return {};
}

void delete_player(editor_session& session, int k) {
    // A k outside 1 to squad_size is ignored without a message.
    if (k < 1 || k > session.squad_size) return;
    auto& players = session.cur_team.players;
    // With squad_size 4 and k 2, players[1] takes players[2] and players[2] takes players[3];
    // players[3] is then emptied and the size becomes 3.
    for (int j = k; j < session.squad_size; ++j) players[j - 1] = players[j];
    players[session.squad_size - 1] = {};
    --session.squad_size;
}

// --- Ground windows ---------------------------------------------------------------

status load_ground_list(editor_session& session, ground_list_page& list) {
    // A database without a grounds file gets an empty one; whatever is
    // there already, a file or not, is left alone and read.
    if (status s = db::create_empty_file(session.ground_path); !s) return grounds_write_error(s.err());
    // The page is reset before reading so that a failed read shows an empty first page with both
    // arrows off.
    list.next_enabled = false;
    list.prev_enabled = false;
    list.names.clear();
    list.page = 0;
    return show_first_page(session, list);
}

status show_first_page(editor_session& session, ground_list_page& list) {
    if (status s = list_first_page(session, list); !s) return s;
    // The count was refreshed by list_first_page, so the forward arrow follows the file: 31
    // grounds turn it on, 30 leave it off.
    if (session.ground_count > page_grounds) list.next_enabled = true;
    list.prev_enabled = false;
    return {};
}

status show_second_page(editor_session& session, ground_list_page& list) {
    list.names.clear();
    list.page = 1;
    list.prev_enabled = true;
    list.next_enabled = false;
    // With 30 or fewer grounds, page 1 is shown empty with only the back arrow enabled.
    if (session.ground_count <= page_grounds) return {};
    auto grounds =
        db::read_grounds(session.ground_path, page_grounds + 1, std::min(session.ground_count, listed_grounds));
    if (!grounds) return grounds_read_error(grounds.err());
    for (auto& g : *grounds) list.names.push_back(std::move(g.name));
    return {};
}

status after_ground_closed(editor_session& session, ground_list_page& list, int g) {
    // A ground numbered past 30 lies on the second page, which is reread along with its arrows.
    if (g > page_grounds) return show_second_page(session, list);
    return list_first_page(session, list);  // the arrows stay as they are
}

status after_add_closed(editor_session& session, ground_list_page& list) {
    // This relies on the ground_count that create_ground just raised; reaching 31 grounds moves
    // the list to the second page.
    if (session.ground_count > page_grounds) return show_second_page(session, list);
    // Back on the first page with the arrows to match, so that the buttons
    // and the page they belong to never disagree.
    return show_first_page(session, list);
}

result<int> begin_new_ground(const editor_session& session) {
    if (session.ground_count >= listed_grounds)
        return error{"No more grounds can be added: the editor lists " + std::to_string(listed_grounds) +
                     " grounds."};
    // With 12 grounds the new one is ground 13; at 60 it is refused.
    return session.ground_count + 1;
}

std::vector<std::string> home_team_choices(const editor_session& session) {
    // A copy of at most the 16 listed names, with the neutral ground appended last.
    std::vector<std::string> choices = session.listed_names;
    choices.emplace_back(db::neutral_ground);
    return choices;
}

ground_form to_form(const db::ground_rec& g) {
    return {g.name,
            g.home_team,
            clamp_rating(g.spin),
            clamp_rating(g.medium),
            clamp_rating(g.fast),
            clamp_rating(g.pitch),
            clamp_rating(g.bounce),
            number_text(static_cast<long long>(g.start_time))};
}

result<db::ground_rec> from_form(const ground_form& form) {
    const std::string_view time = trim(form.start_time);
    // Only one to four digits pass, with no sign or point, so the from_chars call below cannot
    // fail.
    if (time.empty() || time.size() > 4 || !std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return bad_start_time;
    db::ground_rec g;
    g.name = form.name;
    g.home_team = form.home_team;
    // A rating outside 1 to 4 is pulled to the nearest end: 0 gives 1 and 7 gives 4.
    g.spin = static_cast<std::int16_t>(clamp_rating(form.spin));
    g.medium = static_cast<std::int16_t>(clamp_rating(form.medium));
    g.fast = static_cast<std::int16_t>(clamp_rating(form.fast));
    g.pitch = static_cast<std::int16_t>(clamp_rating(form.pitch));
    g.bounce = static_cast<std::int16_t>(clamp_rating(form.bounce));
    // Leading zeros are dropped by the parse, so "0930" is stored as the number 930.
    std::from_chars(time.data(), time.data() + time.size(), g.start_time);
    return g;
}

bool ground_fits(const db::ground_rec& ground) {
    return db::encode(ground).size() <= static_cast<std::size_t>(db::database_record_length);
}

status read_ground(editor_session& session, int g) {
    auto ground = db::read_ground(session.ground_path, g);
    if (!ground) return grounds_read_error(ground.err());
    session.cur_ground = std::move(*ground);
    return {};
}

status create_ground(editor_session& session, int number, const db::ground_rec& ground) {
    if (!ground_fits(ground)) return ground_too_long;
    // The core is given the count before the insertion (number - 1) and returns the new count.
    auto count = db::create_ground(session.ground_path, number - 1, ground);
    if (!count) return grounds_write_error(count.err());
    session.ground_count = *count;
    session.cur_ground = ground;
    return {};
}

status save_ground(editor_session& session, int g, const db::ground_rec& ground) {
    // A valid g must lie within the count held in memory, and that count is also handed to the
    // core for the write.
    if (g < 1 || g > session.ground_count) return error{"There is no ground " + std::to_string(g) + " to save."};
    if (!ground_fits(ground)) return ground_too_long;
    if (status s = db::save_ground(session.ground_path, g, session.ground_count, ground); !s)
        return grounds_write_error(s.err());
    session.cur_ground = ground;
    return {};
}

status delete_ground(editor_session& session, int g) {
    // The held count is handed to the core, and the count it returns after the deletion replaces
    // it.
    auto count = db::delete_ground(session.ground_path, g, session.ground_count);
    if (!count) return grounds_write_error(count.err());
    session.ground_count = *count;
    return {};
}

}  // namespace bail::editor
