#include "core/database/match_files.h"

#include <cstdint>
#include <string>
#include <system_error>

#include "core/database/record_file.h"
#include "core/util/atomic_file.h"
#include "core/util/input_file.h"

namespace bail::db {

namespace {

namespace fs = std::filesystem;

// The system's reason at the end of a failure's message ("cannot save
// /x/teams/team1r.txt: No space left on device" gives "No space left on
// device"), so that a sentence for the person names the file, not its folder.
std::string system_reason_of(const std::string& message) {
    const auto colon = message.rfind(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// Why the match file at `path` could not be read, as words about it by
// name: "team1r.txt cannot be found", "team1r.txt is a folder".
std::string unreadable(const fs::path& path, const error& e) {
    const std::string name = path.filename().string();
    if (e.kind == failure::damaged) return e.message;  // names the file and the record
    std::error_code ec;
    if (fs::status(path, ec).type() == fs::file_type::not_found) return name + " cannot be found";
    if (std::string why = why_not_regular(path); !why.empty())
        return name + " " + (why.starts_with("it ") ? why.substr(3) : why);
    return name + " cannot be read (" + system_reason_of(e.message) + ")";
}

}  // namespace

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
    // A missing file is no eleven of empty players: it is refused.
    if (auto present = input_file::open(path); !present) return present.err();
    auto file = record_file::open(path, match_record_length, "match file");
    if (!file) return file.err();
    eleven players;
    for (int i = 0; i < eleven_size; ++i) {
        auto p = file->read<player_rec>(i + 1);
        if (!p) return p.err();
        players[i] = std::move(*p);
    }
    return players;
}

result<eleven> read_playing_eleven(const std::filesystem::path& path) {
    auto refused = [&](const std::string& why) { return error{sentence("The match cannot start: " + why)}; };
    const std::string name = path.filename().string();
    auto file = input_file::open(path);
    if (!file) return refused("the match file " + unreadable(path, file.err()));
    auto players = read_match_file(path);
    if (!players) return refused(unreadable(path, players.err()));
    int named = 0;
    for (const player_rec& p : *players) named += p.name.empty() ? 0 : 1;
    if (named < eleven_size)
        return refused("the match file " + name + " holds " + std::to_string(named) + " players, not eleven");
    return players;
}

status exchange_match_files(const std::filesystem::path& teams_folder) {
    const auto first = teams_folder / first_match_file;
    const auto second = teams_folder / second_match_file;
    auto failed = [&](const std::string& why) {
        return error{sentence(std::string("The match files ") + first_match_file + " and " + second_match_file +
                              " could not be exchanged: " + why)};
    };
    auto not_saved = [&](const fs::path& path, const status& s) {
        return failed(path.filename().string() + " could not be saved (" + system_reason_of(s.message()) + ")");
    };
    // Each file whole, and no longer than the eleven it holds.
    constexpr std::uintmax_t limit = std::uintmax_t{match_record_length} * eleven_size;
    auto read_whole = [&](const std::filesystem::path& path) -> result<std::string> {
        auto bytes = read_file_start(path, limit + 1);
        if (!bytes) return failed(unreadable(path, bytes.err()));
        if (bytes->size() > limit) return failed(path.filename().string() + " is longer than an eleven");
        return bytes;
    };
    auto first_bytes = read_whole(first);
    if (!first_bytes) return first_bytes.err();
    auto second_bytes = read_whole(second);
    if (!second_bytes) return second_bytes.err();

    if (status s = save_file_atomically(first, *second_bytes); !s) return not_saved(first, s);
    if (status s = save_file_atomically(second, *first_bytes); !s) {
        // Back as it was where possible; the match does not start either way.
        (void)save_file_atomically(first, *first_bytes);
        return not_saved(second, s);
    }
    return {};
}

}  // namespace bail::db
