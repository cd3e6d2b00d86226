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
inline constexpr const char* swap_match_file = "dummy.txt";

// The eleven as it goes on file: morale and reserved texts empty.
status write_match_file(const std::filesystem::path& path, const eleven& players);
// Eleven records; a missing file reads as empty players and is not created.
result<eleven> read_match_file(const std::filesystem::path& path);
// team2r -> dummy, team1r -> team2r, dummy -> team1r, in the given folder.
status exchange_match_files(const std::filesystem::path& teams_folder);

}  // namespace bail::db
