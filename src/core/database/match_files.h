// The two match files through which the team selection hands the elevens to
// the match: team1r.txt (the side batting first) and team2r.txt, each 11
// records of 125 bytes, one player a record in batting order.
#pragma once

#include <array>
#include <filesystem>

#include "core/database/records.h"
#include "core/util/result.h"

namespace bail::db {

inline constexpr int match_record_length = 125;
inline constexpr int eleven_size = 11;
using eleven = std::array<player_rec, eleven_size>;

inline constexpr const char* first_match_file = "team1r.txt";
inline constexpr const char* second_match_file = "team2r.txt";

// The eleven as it goes on file: morale and reserved texts empty.
status write_match_file(const std::filesystem::path& path, const eleven& players);
// Eleven records, from a regular file that is there: a missing one is a
// `failure::read` error naming it ("cannot read team1r.txt: there is no
// such file"), never an eleven of empty players. A file shorter than eleven
// records reads its missing players as empty ones.
result<eleven> read_match_file(const std::filesystem::path& path);
// The eleven a match is played with: the file must be there, a regular file
// and hold eleven named players. Anything else is refused with a sentence
// naming the file ("The match cannot start: the match file team1r.txt
// cannot be found.").
result<eleven> read_playing_eleven(const std::filesystem::path& path);
// Exchanges the contents of team1r.txt and team2r.txt in the given folder.
// Both files are read first and each is then saved whole with the other's
// bytes, so no temporary name of its own is needed and nothing else in the
// folder (a leftover dummy.txt of an older exchange, file or folder) is
// touched or in the way. A file that is missing, is not a regular file or is
// longer than an eleven is refused before anything is written. When the
// second save fails the first is put back where possible; either way the
// error says why, naming the files and not their folder ("The match files
// team1r.txt and team2r.txt could not be exchanged: team2r.txt is a
// folder."), and the caller must not start the match: the next match's
// selections write both files afresh.
status exchange_match_files(const std::filesystem::path& teams_folder);

}  // namespace bail::db
