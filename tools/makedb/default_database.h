// Turns the readable text of data/default/ (teams.csv, grounds.csv) into a
// database of the game: <name>.team and <name>.grd, written with the core's
// own teams-file and grounds-file operations, plus an options.mc that selects
// the database when the teams folder has none yet.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/records.h"
#include "core/util/result.h"

namespace bail::makedb {

inline constexpr const char* teams_source = "teams.csv";
inline constexpr const char* grounds_source = "grounds.csv";
inline constexpr const char* default_database_name = "default";

// What a database may hold so that both programs can show all of it: the
// editor lists 16 teams and 60 grounds; a squad holds 11 to 20 players (a
// side needs eleven); a name takes at most 20 characters.
inline constexpr int max_teams = 16;
inline constexpr int max_grounds = 60;
inline constexpr int min_squad = 11;
inline constexpr int max_name_length = 20;
// A source text larger than this is refused unread: the most a database
// may hold (16 teams of 20, 60 grounds) takes a few tens of kilobytes.
inline constexpr std::uintmax_t max_source_size = 1024 * 1024;

struct source_database {
    std::vector<db::team_rec> teams;
    std::vector<db::ground_rec> grounds;
};

// Parses the two texts; `label` names the file in error messages
// ("teams.csv:12: ..."). Texts are UTF-8 and become Windows-1252 bytes.
result<std::vector<db::team_rec>> parse_teams(std::string_view text, std::string_view label);
result<std::vector<db::ground_rec>> parse_grounds(std::string_view text, std::string_view label,
                                                  const std::vector<db::team_rec>& teams);

// Reads and checks teams.csv and grounds.csv of a data folder. Each must be a
// regular file of at most `max_source_size` bytes: a named pipe, a device or
// a folder is refused at once, with its name.
result<source_database> read_source(const std::filesystem::path& data_folder);

// Writes <name>.team and <name>.grd (the game's paths for the name) into the
// teams folder, created when missing. Both files are built in a scratch
// folder inside it, read back and compared, and only then saved over any
// earlier pair as one (`save_files_as_one`): both files are replaced or
// neither is. A target that is no regular file (a device, a named pipe, a
// socket, a folder, or a link to one) or is read-only is refused with a
// message before either file is written, and left as it is; on any failure
// (a link into a missing folder, a full disk) both earlier files stay as
// they were, and the message names the file by its name.
status write_database(const source_database& db, const std::filesystem::path& teams_folder,
                      const std::string& name);

// Writes options.mc selecting the database, with the settings a new file
// starts from (settings::default_settings), unless the folder already has
// one: a player's own settings are never replaced. Returns whether it wrote.
result<bool> write_default_settings(const std::filesystem::path& teams_folder, const std::string& name);

}  // namespace bail::makedb
