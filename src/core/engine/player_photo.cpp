/*
 * Finds a player's photograph in a folder from the player's dotted name, and reads a chosen file
 * into memory. The text before the first point is taken as the initial and the text after the last
 * point as the surname, both lowercased in Windows-1252. Candidate files are regular files whose
 * names convert to that code page, begin with the surname and end in ".bmp". They are sorted, then
 * the first whose last `initial_chars` characters before the ending contain the initial is
 * returned.
 */
#include "core/engine/player_photo.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "core/util/code_page.h"
#include "core/util/input_file.h"

namespace bail::engine {
namespace {

std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(cp1252_lower(static_cast<unsigned char>(c)));
    return out;
}

struct candidate {
    std::string key;  // the file name in Windows-1252, folded
    std::filesystem::path path;
    std::string raw;  // the name as the file system gives it, to order ties
};

}  // namespace

std::optional<std::filesystem::path> find_player_photo(const std::filesystem::path& folder,
                                                       std::string_view name,
                                                       std::size_t initial_chars) {
    const auto first_point = name.find('.');
    const auto last_point = name.rfind('.');
    const std::string initial =
        folded(first_point == std::string_view::npos ? std::string_view{} : name.substr(0, first_point));
    // With no point in the name, the whole name is the surname and the initial is empty; an empty
    // initial matches the first sorted candidate.
    const std::string surname =
        folded(last_point == std::string_view::npos ? name : name.substr(last_point + 1));
    static const std::string ending = ".bmp";

    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;

    std::vector<candidate> listed;
    // Any error while listing the folder ends the search with no result, even if a match had
    // already been seen.
    for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        // Only a regular file (or a link to one) can be a photograph: a
        // folder, a named pipe or a device is passed over unopened.
        std::error_code kind_ec;
        if (!it->is_regular_file(kind_ec)) continue;
        const std::string raw = it->path().filename().string();
        const auto as_cp1252 = utf8_to_cp1252(raw);
        if (!as_cp1252) continue;  // a name outside the code page names no player
        std::string key = folded(*as_cp1252);
        // The length check keeps both comparisons in range and stops the surname and the ending
        // from overlapping.
        if (key.size() < surname.size() + ending.size()) continue;
        if (key.compare(0, surname.size(), surname) != 0) continue;
        if (key.compare(key.size() - ending.size(), ending.size(), ending) != 0) continue;
        listed.push_back({std::move(key), it->path(), raw});
    }
    // Sorting by folded name, then by raw name, makes the choice independent of the order the
    // directory lists its files.
    std::sort(listed.begin(), listed.end(), [](const candidate& a, const candidate& b) {
        return a.key != b.key ? a.key < b.key : a.raw < b.raw;
    });

    for (const auto& c : listed) {
        const std::string_view base = std::string_view(c.key).substr(0, c.key.size() - ending.size());
        // Example: for "A.Smith" with initial_chars 3, "SmithA.bmp" gives the base "smitha" and
        // the tail "tha", which contains "a", so it matches.
        const std::string_view tail =
            base.size() > initial_chars ? base.substr(base.size() - initial_chars) : base;
        if (tail.find(initial) != std::string_view::npos) return c.path;
    }
    return std::nullopt;
}

std::optional<std::string> read_player_photo(const std::filesystem::path& file) {
    auto opened = input_file::open(file);
    // A file above the size limit is refused before anything is read, and at most that many bytes
    // are requested.
    if (!opened || opened->size() > max_photo_bytes) return std::nullopt;
    auto bytes = opened->read(0, max_photo_bytes);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

}  // namespace bail::engine
