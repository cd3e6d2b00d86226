// libFuzzer target for the record decoders: any bytes, as a record or as a
// whole database file, must give a value or a "damaged" error, never a crash
// or a read outside the record; a value that decodes must encode and decode
// back to the same bytes; a record longer than its file's record length must
// be refused with the file left exactly as it was.
//
// Built by `scripts/run-fuzz` (clang, BAILGAME_FUZZ=ON) and run for a bounded
// time by `make test` when clang is present.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include <unistd.h>

#include "core/database/field_codec.h"
#include "core/database/match_files.h"
#include "core/database/record_file.h"
#include "core/database/records.h"
#include "core/database/teams_file.h"

namespace {

using namespace bail;
using namespace bail::db;
namespace fs = std::filesystem;

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "record decoders fuzz: broken: %s\n", what);
    std::abort();
}
#define REQUIRE(cond)                   \
    do {                                \
        if (!(cond)) broken(#cond);     \
    } while (0)

template <class T>
void round_trip(std::span<const std::uint8_t> in) {
    auto value = decode<T>(in);
    if (!value) {
        REQUIRE(!value.message().empty());
        return;
    }
    const bytes once = encode(*value);
    auto again = decode<T>(once);
    REQUIRE(again.ok());
    REQUIRE(encode(*again) == once);
}

// An in-memory image: a write longer than the record length changes nothing;
// a shorter one reads back followed by zeros.
void image_write(std::span<const std::uint8_t> in) {
    if (in.size() < 2) return;
    const int length = 1 + (in[0] | in[1] << 8) % 1600;
    const bytes record(in.begin() + 2, in.end());
    record_image image(length);
    REQUIRE(image.write_bytes(1, bytes(std::min<std::size_t>(length, 7), 0xAB)).ok());
    const std::string before = image.contents();
    status s = image.write_bytes(2, record);
    if (record.size() > static_cast<std::size_t>(length)) {
        REQUIRE(!s.ok());
        REQUIRE(image.contents() == before);
        return;
    }
    REQUIRE(s.ok());
    const std::string& after = image.contents();
    REQUIRE(after.size() == 2 * static_cast<std::size_t>(length));
    REQUIRE(after.compare(0, length, before) == 0);
    REQUIRE(after.compare(length, record.size(), std::string(record.begin(), record.end())) == 0);
    REQUIRE(after.find_first_not_of('\0', length + record.size()) == std::string::npos);
}

const fs::path& scratch_file() {
    static const fs::path path = fs::temp_directory_path() / ("bail-fuzz-" + std::to_string(::getpid()) + ".dat");
    return path;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes as a whole teams, grounds or match file: the game's readings
// return teams or an error, and an over-long write leaves the file alone.
void damaged_files(std::span<const std::uint8_t> in) {
    const fs::path& path = scratch_file();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(in.data()), static_cast<std::streamsize>(in.size()));
    }
    if (auto teams = read_game_teams(path); teams) REQUIRE(teams->size() <= max_game_teams);
    if (auto grounds = read_grounds(path, 1, 30); grounds) REQUIRE(grounds->size() <= 30);
    (void)read_match_file(path);

    const std::string before = slurp(path);
    {
        auto image = record_image::load(path, match_record_length);
        REQUIRE(image.ok());
        bytes record(in.begin(), in.end());
        record.resize(match_record_length + 1 + in.size() % 64);
        REQUIRE(!image->write_bytes(1 + in.size() % 3, record).ok());
        REQUIRE(image->contents() == before);
    }
    // A teams file whose count the file cannot hold is refused by the
    // writers as by the readers, and stays as it was.
    if (!read_team_count(path)) {
        REQUIRE(!delete_team(path, 1).ok());
        REQUIRE(!create_team(path, 0, team_rec{}).ok());
    }
    REQUIRE(slurp(path) == before);
    fs::remove(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> in(data, size);
    round_trip<player_rec>(in);
    round_trip<team_rec>(in);
    round_trip<ground_rec>(in);
    round_trip<tagged_value>(in);
    image_write(in);
    // Whole files cost far more than a record: one input in eight.
    if (size > 0 && (data[0] & 7) == 1) damaged_files(in);
    return 0;
}
