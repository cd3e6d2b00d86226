#include "core/database/match_files.h"

#include <system_error>

#include "core/database/record_file.h"
#include "core/util/atomic_file.h"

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
    const auto swap = teams_folder / swap_match_file;
    std::error_code ec;
    // rename replaces a stale dummy.txt, so a leftover never blocks the exchange
    std::filesystem::rename(second, swap, ec);
    if (!ec) std::filesystem::rename(first, second, ec);
    if (!ec) std::filesystem::rename(swap, first, ec);
    if (ec) return error{"cannot exchange the match files in " + teams_folder.string() + ": " + ec.message()};
    return {};
}

}  // namespace bail::db
