#include "core/database/match_files.h"

#include <cstdint>
#include <string>

#include "core/database/record_file.h"
#include "core/util/atomic_file.h"
#include "core/util/input_file.h"

namespace bail::db {

status write_match_file(const std::filesystem::path& path, const eleven& players) {
    record_image image(match_record_length);
    for (int i = 0; i < eleven_size; ++i) {
        player_rec p = players[i];
        p.morale.clear();
        p.reserved = {};
        if (status s = image.write(i + 1, p); !s.ok())
            return error{"cannot write " + path.filename().string() + ": " + s.message()};
    }
    return save_file_atomically(path, image.contents());
}

result<eleven> read_match_file(const std::filesystem::path& path) {
    auto file = record_file::open(path, match_record_length);
    if (!file) return file.err();
    eleven players;
    for (int i = 0; i < eleven_size; ++i) {
        auto p = file->read<player_rec>(i + 1);
        if (!p) return p.err();
        players[i] = std::move(*p);
    }
    return players;
}

status exchange_match_files(const std::filesystem::path& teams_folder) {
    const auto first = teams_folder / first_match_file;
    const auto second = teams_folder / second_match_file;
    auto failed = [&](const std::string& why) {
        return error{"cannot exchange the match files in " + teams_folder.string() + ": " + why};
    };
    // Each file whole, and no longer than the eleven it holds.
    constexpr std::uintmax_t limit = std::uintmax_t{match_record_length} * eleven_size;
    auto read_whole = [&](const std::filesystem::path& path) -> result<std::string> {
        auto bytes = read_file_start(path, limit + 1);
        if (!bytes) return failed(bytes.message());
        if (bytes->size() > limit) return failed(path.filename().string() + " is longer than an eleven");
        return bytes;
    };
    auto first_bytes = read_whole(first);
    if (!first_bytes) return first_bytes.err();
    auto second_bytes = read_whole(second);
    if (!second_bytes) return second_bytes.err();

    if (status s = save_file_atomically(first, *second_bytes); !s) return failed(s.message());
    if (status s = save_file_atomically(second, *first_bytes); !s) {
        // Back as it was where possible; the match does not start either way.
        (void)save_file_atomically(first, *first_bytes);
        return failed(s.message());
    }
    return {};
}

}  // namespace bail::db
