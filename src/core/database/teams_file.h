// The teams file (.team) and the grounds file (.grd): records of 1500 bytes,
// record 1 the item count (16-bit), item k in record k + 1. Every operation
// opens its file and closes it again.
//
// Readers open the file for reading only; a missing file reads as empty and
// is not created. A step that changes a file reads it whole, makes the
// writes given here in memory and replaces the file in one step: a failure
// (the file may not be written, a full disk) leaves it, its count and its
// length as they were, and comes back as a `failure::write` error; only a
// writer creates a missing file.
//
// A count that is negative or claims more items than the file holds (a last
// item cut short by the end of the file still counts) is damage
// (`failure::damaged`): readers and writers alike refuse the file, and
// nothing is written. So is a count the caller holds that claims more than
// the file holds, and a count that reaches past the real items into records
// that are all zero bytes (the hole of a sparse or padded file): the message
// names the first such record ("the teams file world.team is damaged: it
// counts 32767 teams, but team 6 (record 7) is blank, with no name and no
// players"), and nothing after it is read. The count and the lists look at
// every counted item for such a hole; a reading of one item, or of a range,
// only at the items up to the last it reads, so that reading team k reads
// about k records however long the file. For the same reason no item is
// stored whose record would be all zeros (a team with no name and no players).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/database/records.h"
#include "core/util/result.h"

namespace bail::db {

inline constexpr int database_record_length = 1500;
// The game holds at most this many teams of a database; a file that counts
// more is read as its first 20 teams.
inline constexpr int max_game_teams = 20;

// The grounds file beside a teams file: the teams path without its last four
// characters, then "grd" (world.team -> world.grd, league.dat -> leaguegrd).
// Where dropping four characters would cut into the folder part, ".grd" is
// appended instead.
std::filesystem::path grounds_path(const std::filesystem::path& team_path);

// An item whose record would be all zeros (a team with no name and no
// players) is not stored: it would read back as a hole and make the file
// damaged. The writers below refuse it with this sentence ("A team needs a
// name or at least one player.").
status check_not_blank(const team_rec& team);
status check_not_blank(const ground_rec& ground);

// An empty teams or grounds file where there is none (the editor's new
// database); an existing file is left alone. Failures are write failures.
status create_empty_file(const std::filesystem::path& path);

// --- Teams file ------------------------------------------------------------

// The count in record 1 (0 for a new or empty file).
result<int> read_team_count(const std::filesystem::path& path);
// Record 1, then records 2 to count + 1.
result<std::vector<team_rec>> list_teams(const std::filesystem::path& path);
// Teams first .. last (1-based, inclusive, clamped to the count).
result<std::vector<team_rec>> read_teams(const std::filesystem::path& path, int first, int last);
// Team k (from 1): record k + 1.
result<team_rec> read_team(const std::filesystem::path& path, int k);
// The new team as record team_count + 2, then team_count + 1 into record 1.
// Returns the new count.
result<int> create_team(const std::filesystem::path& path, int team_count, const team_rec& team);
// Rewrites record k + 1 only (k from 1 to the file's count).
status save_team(const std::filesystem::path& path, int k, const team_rec& team);
// Count N fresh from the file; records k + 2 .. N + 1 each move down by one
// record, in rising order; N - 1 into record 1. The old last record stays.
// Returns the new count.
result<int> delete_team(const std::filesystem::path& path, int k);

// --- Grounds file ----------------------------------------------------------

result<int> read_ground_count(const std::filesystem::path& path);
// Grounds first .. last (1-based, inclusive, clamped to the count).
result<std::vector<ground_rec>> read_grounds(const std::filesystem::path& path, int first, int last);
result<std::vector<ground_rec>> list_grounds(const std::filesystem::path& path);
result<ground_rec> read_ground(const std::filesystem::path& path, int g);
// ground_count + 1 into record 1 first, then the ground as record
// ground_count + 2. Returns the new count.
result<int> create_ground(const std::filesystem::path& path, int ground_count, const ground_rec& ground);
// ground_count (unchanged) into record 1, then the ground as record g + 1.
status save_ground(const std::filesystem::path& path, int g, int ground_count, const ground_rec& ground);
// With G = ground_count as held by the caller: records g + 2 .. G + 1 move
// down by one, in rising order; G - 1 into record 1. Returns the new count.
result<int> delete_ground(const std::filesystem::path& path, int g, int ground_count);

// --- What the game reads ---------------------------------------------------

// The database's teams as the game holds them: at most the first 20. Unlike
// the editor's readers, the game does not read a missing teams file as
// empty: it is refused ("The teams file NAME cannot be found.").
result<std::vector<team_rec>> read_game_teams(const std::filesystem::path& team_path);

// The names of the grounds open to a match between two teams: home team
// equal to either name or "Neutral", in file order (names may repeat).
std::vector<std::string> grounds_for_match(const std::vector<ground_rec>& grounds,
                                           const std::string& team1, const std::string& team2);
// The first team of the file with this name, or nothing.
const team_rec* find_team(const std::vector<team_rec>& teams, const std::string& name);
// The last ground of the file with this name, or nothing.
const ground_rec* find_ground(const std::vector<ground_rec>& grounds, const std::string& name);

}  // namespace bail::db
