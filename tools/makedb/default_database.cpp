/*
 * Turns two comma-separated text tables, one of players grouped by team and one of grounds, into
 * the game's team and ground record files. read_source reads both texts and parses the teams
 * first, because parse_grounds checks each home team against the parsed teams. Every check fails
 * on the first bad line with a message giving the file label and line number. write_database then
 * builds both files in a scratch folder, reads them back and compares them with the source, checks
 * both targets, and replaces the pair together. write_default_settings writes an options file only
 * where none exists yet.
 */
#include "default_database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <system_error>

#include "core/database/field_codec.h"
#include "core/database/record_file.h"
#include "core/database/teams_file.h"
#include "core/settings/settings.h"
#include "core/util/atomic_file.h"
#include "core/util/code_page.h"
#include "core/util/input_file.h"
#include "core/util/number_text.h"

namespace bail::makedb {

namespace fs = std::filesystem;

namespace {

// The column line of each table must match these names exactly and in this order, and the parsers
// read fields by these positions, e.g. field 1 of a team line is the player name.
constexpr std::array<std::string_view, 9> team_columns = {
    "team", "name", "bat_type", "bat_avg", "bowl_type", "bowl_sr", "bowl_rpo", "keeper", "morale"};
constexpr std::array<std::string_view, 8> ground_columns = {
    "home_team", "name", "spin", "medium", "fast", "pitch", "bounce", "start_time"};

// one_of accepts only exact, case-sensitive matches of these texts, so "rh opener" is refused.
constexpr std::array<std::string_view, 6> bat_types = {
    "RH Opener", "LH Opener", "RH Middle Order", "LH Middle Order", "RH Lower Order", "LH Lower Order"};
constexpr std::array<std::string_view, 3> bowl_types = {"Fast Bowler", "Medium Pacer", "Spinner"};
constexpr std::array<std::string_view, 3> morales = {"V.Good", "Okay", "Bad"};

// One data line, with where it came from for the messages.
struct table_line {
    // Label and fields are views into the caller's text and label, so those must outlive every
    // table_line made from them.
    std::string_view label;
    int number = 0;
    std::vector<std::string_view> fields;

    // Formats "label:number: what", e.g. "teams:12: the player has no name", where 12 is the
    // physical line in the file.
    error fail(const std::string& what) const {
        return error{std::string(label) + ":" + std::to_string(number) + ": " + what};
    }
};

// Strips spaces and tabs at both ends and a trailing carriage return, so files with CRLF line ends
// parse the same way; a leading carriage return is kept.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits at every comma with no quoting, so a value can never hold a comma. "a,,b" gives three
// fields with an empty middle one, a trailing comma gives a final empty field, and an empty line
// gives one empty field.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        auto comma = line.find(',');
        fields.push_back(trim(line.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

// E.g. {"a", "b"} gives "a, b"; used to show the expected column line or the allowed values in
// messages.
std::string joined(std::span<const std::string_view> columns) {
    std::string s;
    for (auto c : columns) s += (s.empty() ? "" : ", ") + std::string(c);
    return s;
}

// The data lines of a table, after its column line; every line has as many
// fields as there are columns.
result<std::vector<table_line>> read_table(std::string_view text, std::string_view label,
                                           std::span<const std::string_view> columns) {
    // Blank lines and lines starting with '#' are skipped but still counted, so numbers in
    // messages match the file. The first remaining line must be the column line. A table with a
    // column line and no data gives an empty vector rather than an error.
    std::vector<table_line> lines;
    bool header_seen = false;
    int number = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // With no newline left, end is npos and the whole rest is consumed, which ends the loop
        // after this last line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        std::string_view line = trim(raw);
        // Only a '#' as the first non-blank character starts a comment; a '#' inside a value is
        // kept.
        if (line.empty() || line.front() == '#') continue;
        table_line t{label, number, split_fields(line)};
        if (!header_seen) {
            // Comparing both ranges also refuses a column line with extra or missing columns.
            if (!std::equal(t.fields.begin(), t.fields.end(), columns.begin(), columns.end()))
                return t.fail("the column line must read \"" + joined(columns) + "\"");
            header_seen = true;
            continue;
        }
        if (t.fields.size() != columns.size())
            return t.fail("expected " + std::to_string(columns.size()) + " values, found " +
                          std::to_string(t.fields.size()));
        lines.push_back(std::move(t));
    }
    if (!header_seen) return error{std::string(label) + ": no column line \"" + joined(columns) + "\""};
    return lines;
}

// A value as the game stores it: Windows-1252 bytes.
result<std::string> stored_text(const table_line& t, std::string_view value, std::string_view what) {
    // Fails when a character has no Windows-1252 byte. Later length checks count these converted
    // bytes, so a name with "é" counts that letter as one.
    auto bytes = utf8_to_cp1252(value);
    if (!bytes) return t.fail(std::string(what) + " \"" + std::string(value) +
                              "\" holds a character outside the Windows-1252 code page");
    return *bytes;
}

result<std::string> one_of(const table_line& t, std::string_view value, std::string_view what,
                           std::span<const std::string_view> allowed) {
    for (auto a : allowed)
        if (value == a) return std::string(a);
    return t.fail(std::string(what) + " \"" + std::string(value) + "\" is not one of " + joined(allowed));
}

// Both ends of the range are inclusive. from_chars refuses a leading '+' or blank, "12a" fails
// because parsing stops before the end, and a value too large for long fails as "not a whole
// number".
result<long> whole_number(const table_line& t, std::string_view value, std::string_view what, long low,
                          long high) {
    long n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || ec != std::errc{} || end != value.data() + value.size())
        return t.fail(std::string(what) + " \"" + std::string(value) + "\" is not a whole number");
    if (n < low || n > high)
        return t.fail(std::string(what) + " " + std::to_string(n) + " is outside " + std::to_string(low) +
                      " to " + std::to_string(high));
    return n;
}

// A figure from `low` to `high`, as the single-precision float that goes on
// file.
result<float> figure(const table_line& t, std::string_view value, std::string_view what, double low,
                     double high) {
    // from_chars accepts forms like "1e2" and also "inf" and "nan"; the isfinite test refuses the
    // last two. The range is checked on the double before narrowing, so the stored float may
    // differ slightly from the text, e.g. 0.1.
    double x = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), x);
    if (value.empty() || ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(x))
        return t.fail(std::string(what) + " \"" + std::string(value) + "\" is not a number");
    if (x < low || x > high)
        return t.fail(std::string(what) + " " + std::string(value) + " is outside " + number_text(low) +
                      " to " + number_text(high));
    return static_cast<float>(x);
}

result<bool> yes_no(const table_line& t, std::string_view value, std::string_view what) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return t.fail(std::string(what) + " must be \"yes\" or \"no\", not \"" + std::string(value) + "\"");
}

// Reads fields 1 to 8; field 0, the team, is handled by parse_teams. The name limit counts
// Windows-1252 bytes. Each check returns the first error it meets, so a line with several bad
// values reports only the leftmost.
result<db::player_rec> parse_player(const table_line& t) {
    const auto& f = t.fields;
    db::player_rec p;
    auto name = stored_text(t, f[1], "player name");
    if (!name) return name.err();
    p.name = *name;
    if (p.name.empty()) return t.fail("the player has no name");
    if (p.name.size() > max_name_length)
        return t.fail("player name \"" + std::string(f[1]) + "\" is longer than " +
                      std::to_string(max_name_length) + " characters");
    auto bat_type = one_of(t, f[2], "batting type", bat_types);
    if (!bat_type) return bat_type.err();
    p.bat_type = *bat_type;
    // The ball and the computer captain divide by the batting average.
    auto bat_avg = whole_number(t, f[3], "batting average", 1, 999);
    if (!bat_avg) return bat_avg.err();
    p.bat_avg = static_cast<std::int16_t>(*bat_avg);
    auto bowl_type = one_of(t, f[4], "bowler type", bowl_types);
    if (!bowl_type) return bowl_type.err();
    p.bowl_type = *bowl_type;
    auto bowl_sr = figure(t, f[5], "bowling strike rate", 1, 1000);
    if (!bowl_sr) return bowl_sr.err();
    p.bowl_sr = *bowl_sr;
    // Outside this range the ball's band bounds leave their 16-bit integers.
    auto bowl_rpo = figure(t, f[6], "runs per over", 0.01, 600);
    if (!bowl_rpo) return bowl_rpo.err();
    p.bowl_rpo = *bowl_rpo;
    auto keeper = yes_no(t, f[7], "keeper");
    if (!keeper) return keeper.err();
    p.keeper = *keeper;
    auto morale = one_of(t, f[8], "morale", morales);
    if (!morale) return morale.err();
    p.morale = *morale;
    return p;
}

}  // namespace

// A team is the run of consecutive lines with its name; the same name after another team's lines
// is refused and the message names where it began. Player names must be unique across the whole
// database. Each team needs between min_squad and squad_slots players, and its encoded record must
// fit database_record_length.
result<std::vector<db::team_rec>> parse_teams(std::string_view text, std::string_view label) {
    auto lines = read_table(text, label, team_columns);
    if (!lines) return lines.err();

    std::vector<db::team_rec> teams;
    // Parallel to teams: the line each team began on, used for messages about the whole team after
    // the loop.
    std::vector<const table_line*> first_line;    // of each team
    // Keyed by the converted name, so two spellings that convert to the same bytes count as one
    // name.
    std::map<std::string, const table_line*> players;  // every name of the database
    for (const table_line& t : *lines) {
        auto team_name = stored_text(t, t.fields[0], "team name");
        if (!team_name) return team_name.err();
        if (team_name->empty()) return t.fail("the player has no team");
        if (*team_name == db::neutral_ground)
            return t.fail("\"" + *team_name + "\" names the grounds open to every team, not a team");

        // A new team starts only when the name differs from the previous line's team; the search
        // below runs only then.
        if (teams.empty() || teams.back().name != *team_name) {
            for (std::size_t k = 0; k < teams.size(); ++k)
                if (teams[k].name == *team_name)
                    return t.fail("the lines of team \"" + *team_name +
                                  "\" must stand together; it began on line " +
                                  std::to_string(first_line[k]->number));
            // Checked before adding, so exactly max_teams teams are allowed and the next new name
            // is refused.
            if (static_cast<int>(teams.size()) == max_teams)
                return t.fail("more than " + std::to_string(max_teams) + " teams");
            teams.emplace_back().name = *team_name;
            first_line.push_back(&t);
        }
        db::team_rec& team = teams.back();
        // Checked before this player is added, so a team may fill all squad_slots slots.
        if (team.player_count == db::squad_slots)
            return t.fail("team \"" + team.name + "\" has more than " + std::to_string(db::squad_slots) +
                          " players");

        auto player = parse_player(t);
        if (!player) return player.err();
        // emplace never overwrites, so on a duplicate earlier points at the line that first used
        // the name.
        auto [earlier, fresh] = players.emplace(player->name, &t);
        if (!fresh)
            return t.fail("player \"" + player->name + "\" is already on line " +
                          std::to_string(earlier->second->number) + "; names are the keys of the records");
        // The post-increment stores into slot player_count and then counts it, keeping
        // player_count equal to the filled slots.
        team.players[team.player_count++] = std::move(*player);
    }

    if (teams.empty()) return error{std::string(label) + ": no teams"};
    for (std::size_t k = 0; k < teams.size(); ++k) {
        const db::team_rec& team = teams[k];
        // Reported on the team's first line, since the short squad has no single bad line.
        if (team.player_count < min_squad)
            return first_line[k]->fail("team \"" + team.name + "\" has " + std::to_string(team.player_count) +
                                       " players; a side needs " + std::to_string(min_squad));
        auto size = db::encode(team).size();
        if (size > static_cast<std::size_t>(db::database_record_length))
            return first_line[k]->fail("team \"" + team.name + "\" takes " + std::to_string(size) +
                                       " bytes, more than the " + std::to_string(db::database_record_length) +
                                       " of a database record; shorten its names");
    }
    return teams;
}

// Requires the parsed teams: a home team must be one of them or the neutral-ground name. Ground
// names must be unique, the five ratings are whole numbers 1 to 4, and the start time is an hhmm
// time from 0 to 2359.
result<std::vector<db::ground_rec>> parse_grounds(std::string_view text, std::string_view label,
                                                  const std::vector<db::team_rec>& teams) {
    auto lines = read_table(text, label, ground_columns);
    if (!lines) return lines.err();

    std::vector<db::ground_rec> grounds;
    std::map<std::string, const table_line*> names;
    for (const table_line& t : *lines) {
        const auto& f = t.fields;
        if (static_cast<int>(grounds.size()) == max_grounds)
            return t.fail("more than " + std::to_string(max_grounds) + " grounds");
        db::ground_rec g;
        auto home = stored_text(t, f[0], "home team");
        if (!home) return home.err();
        g.home_team = *home;
        // Starts true for the neutral-ground name; otherwise any team with an equal name makes it
        // true.
        bool known = g.home_team == db::neutral_ground;
        for (const auto& team : teams) known = known || team.name == g.home_team;
        if (!known)
            return t.fail("home team \"" + std::string(f[0]) + "\" is neither a team of the database nor \"" +
                          db::neutral_ground + "\"");
        auto name = stored_text(t, f[1], "ground name");
        if (!name) return name.err();
        g.name = *name;
        if (g.name.empty()) return t.fail("the ground has no name");
        // The match set-up finds a ground by its name: a second one would hide the first.
        auto [earlier, fresh] = names.emplace(g.name, &t);
        if (!fresh)
            return t.fail("ground \"" + g.name + "\" is already on line " + std::to_string(earlier->second->number));

        // Pointers into g in the order of columns 2 to 6, so field 2+i and ground_columns[2+i]
        // always name the same rating.
        std::array<std::int16_t*, 5> ratings = {&g.spin, &g.medium, &g.fast, &g.pitch, &g.bounce};
        for (std::size_t i = 0; i < ratings.size(); ++i) {
            auto r = whole_number(t, f[2 + i], ground_columns[2 + i], 1, 4);
            if (!r) return r.err();
            *ratings[i] = static_cast<std::int16_t>(*r);
        }
        auto start = whole_number(t, f[7], "start time", 0, 2359);
        if (!start) return start.err();
        // The last two digits are the minutes: 1430 passes, 1475 is refused because 75 is over 59.
        if (*start % 100 > 59) return t.fail("start time " + std::string(f[7]) + " is not a time hhmm");
        g.start_time = static_cast<std::int32_t>(*start);

        auto size = db::encode(g).size();
        if (size > static_cast<std::size_t>(db::database_record_length))
            return t.fail("ground \"" + g.name + "\" takes " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(db::database_record_length) + " of a database record");
        grounds.push_back(std::move(g));
    }
    return grounds;
}

namespace {

// A source text, read as every reader of the game reads its files: only a
// regular file, never waited on, and never more than `max_source_size`.
result<std::string> read_whole(const fs::path& path) {
    // The size is checked before reading, so an oversized file is refused without reading it.
    auto file = input_file::open(path);
    if (!file) return file.err();
    if (file->size() > max_source_size)
        return error{"cannot read " + shown_file_name(path) + ": it holds " + std::to_string(file->size()) +
                     " bytes, more than the " + std::to_string(max_source_size) + " a source text may hold"};
    return file->read(0, max_source_size);
}

// Removes the scratch folder however the write ends.
struct scratch_folder {
    fs::path path;
    // Removes with an error_code so the destructor never throws; it runs on every return of
    // write_database, including success.
    ~scratch_folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

// Both files are read before either is parsed; the full path is the label in every message. The
// texts live until this function returns, which covers the views the parsers keep.
result<source_database> read_source(const fs::path& data_folder) {
    auto teams_text = read_whole(data_folder / teams_source);
    if (!teams_text) return teams_text.err();
    auto grounds_text = read_whole(data_folder / grounds_source);
    if (!grounds_text) return grounds_text.err();
    auto teams = parse_teams(*teams_text, (data_folder / teams_source).string());
    if (!teams) return teams.err();
    auto grounds = parse_grounds(*grounds_text, (data_folder / grounds_source).string(), *teams);
    if (!grounds) return grounds.err();
    return source_database{std::move(*teams), std::move(*grounds)};
}

status write_database(const source_database& db, const fs::path& teams_folder, const std::string& name) {
    // The game's own rule for a database's files, in the scratch folder first.
    auto final_paths = settings::build_paths(teams_folder, name);
    if (!final_paths) return final_paths.err();
    std::error_code ec;
    fs::create_directories(teams_folder, ec);
    if (ec) return error{"cannot create the folder " + teams_folder.string() + ": " + ec.message()};

    // Created afresh: the create operations append to whatever a file holds.
    scratch_folder scratch{teams_folder / ".makedb"};
    // Clears what an earlier interrupted run left; a failure here surfaces as the create_directory
    // error just below.
    fs::remove_all(scratch.path, ec);
    if (!fs::create_directory(scratch.path, ec) || ec)
        return error{"cannot create the folder " + scratch.path.string() + ": " + ec.message()};
    auto paths = settings::build_paths(scratch.path, name);
    if (!paths) return paths.err();

    // Each create call takes the current count and returns the new one, which feeds the next call
    // and later the image length.
    int team_count = 0;
    for (const auto& team : db.teams) {
        auto count = db::create_team(paths->team_path, team_count, team);
        if (!count) return error{"cannot add the team \"" + team.name + "\": " + count.message()};
        team_count = *count;
    }
    int ground_count = 0;
    for (const auto& ground : db.grounds) {
        auto count = db::create_ground(paths->ground_path, ground_count, ground);
        if (!count) return error{"cannot add the ground \"" + ground.name + "\": " + count.message()};
        ground_count = *count;
    }
    // Opening creates a missing file: the game lists a database only when both files are there.
    if (auto count = db::read_team_count(paths->team_path); !count) return count.err();
    if (auto count = db::read_ground_count(paths->ground_path); !count) return count.err();

    // Reading everything back and comparing with the source catches any disagreement between
    // encoding and decoding before either target is touched.
    auto teams_back = db::list_teams(paths->team_path);
    if (!teams_back) return teams_back.err();
    auto grounds_back = db::list_grounds(paths->ground_path);
    if (!grounds_back) return grounds_back.err();
    if (*teams_back != db.teams || *grounds_back != db.grounds)
        return error{"the database written to " + scratch.path.string() + " does not read back as written"};

    struct written_file {
        fs::path made, target;
        int count;
    };
    const written_file files[] = {{paths->team_path, final_paths->team_path, team_count},
                                  {paths->ground_path, final_paths->ground_path, ground_count}};
    // Both targets are checked before either is written, so that a refused
    // one never leaves the pair split: only a regular file (its links
    // followed) that may be written is replaced, never a device, a pipe, a
    // socket or a folder.
    for (const auto& f : files) {
        if (std::string why = why_not_regular(f.target); !why.empty())
            return error{"cannot write " + shown_file_name(f.target) + ": " + why};
        if (status s = check_replaceable(f.target); !s)
            return error{"cannot write " + shown_file_name(f.target) + ": " + s.message()};
    }
    // Then both saved as one: either both files are replaced or, whatever
    // fails (a link into a missing folder, a full disk), neither is.
    std::vector<file_image> images;
    for (const auto& f : files) {
        // Loads the whole scratch file into memory as records of database_record_length, sized
        // from the count the create calls returned.
        auto image = db::record_image::load(f.made, db::database_record_length, f.count + 1);
        if (!image) return image.err();
        images.push_back({f.target, image->release()});
    }
    // The scratch folder is removed after this returns, whether the save succeeded or not.
    return save_files_as_one(images);
}

result<bool> write_default_settings(const fs::path& teams_folder, const std::string& name) {
    // The name is checked first, so a bad name is refused even where an options file exists.
    if (!settings::is_valid_db_name(name)) return error{"the name \"" + name + "\" is not a database name"};
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link at the options path counts as
    // present. Anything present there returns false and is left as it is; true means the defaults
    // were written.
    if (fs::exists(fs::symlink_status(settings::options_path(teams_folder), ec))) return false;
    fs::create_directories(teams_folder, ec);
    if (ec) return error{"cannot create the folder " + teams_folder.string() + ": " + ec.message()};
    if (auto written = settings::write_options(teams_folder, settings::default_settings(name)); !written)
        return written.err();
    return true;
}

}  // namespace bail::makedb
