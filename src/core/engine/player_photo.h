// Finding a player's photograph in the photo folder. The match screen's
// panels and the player-profile window share this one rule and differ only in
// how many characters at the end of a file's base name may hold the initial.
#pragma once

#include <cstddef>
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bail::engine {

// How far back from the end of a file's base name the initial is sought.
inline constexpr std::size_t match_screen_initial_chars = 2;
inline constexpr std::size_t profile_initial_chars = 3;

// The photograph of the player `name` (Windows-1252, as on file), or nothing.
//
// The name is split at its points: the initial is what stands before the
// first point (empty when there is none), the surname what follows the last
// one (the whole name when there is none). The folder's files whose names
// begin with the surname and end in ".bmp", both compared without regard to
// case, are taken in name order; the first whose base name (less ".bmp")
// holds the initial, again without regard to case, within its last
// `initial_chars` characters is the photograph. An empty initial takes the
// first such file. The surname is compared literally, so a name holding
// wildcard characters matches nothing but itself.
//
// Only regular files (and links to them) are taken. A folder that is missing
// or cannot be listed gives nothing. Whether the file is a readable picture
// is the window's affair.
std::optional<std::filesystem::path> find_player_photo(const std::filesystem::path& folder,
                                                       std::string_view name,
                                                       std::size_t initial_chars);

// A photograph is read whole into memory; no photograph is larger.
inline constexpr std::uintmax_t max_photo_bytes = 32u << 20;

// The bytes of a photograph file, for the window to draw; nothing when it is
// not (or no longer) a regular file, cannot be read or is larger than
// `max_photo_bytes`. Reading never waits on a named pipe or a device.
std::optional<std::string> read_player_photo(const std::filesystem::path& file);

}  // namespace bail::engine
