// libFuzzer target for the record decoders: any bytes, as a record or as a
// whole database file, must give a value or a "damaged" error, never a crash
// or a read outside the record; a value that decodes must encode and decode
// back to the same bytes; a record longer than its file's record length must
// be refused with the file left exactly as it was. The career statistics and
// the records book are decoded from the bytes laid out as their files, and
// the journal of the match-end save is parsed from them, by the same rules.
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
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/database/field_codec.h"
#include "core/database/match_files.h"
#include "core/database/record_file.h"
#include "core/database/records.h"
#include "core/database/teams_file.h"
#include "core/records/career_stats.h"
#include "core/records/records_book.h"
#include "core/util/atomic_file.h"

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
        auto image = record_image::load(path, match_record_length, std::numeric_limits<int>::max());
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

// The bytes spread over at most `records` records of a file: record n takes
// the next `chunk` bytes and zeros after them, so that a short input still
// reaches far records (a records book's teams begin at byte 177,500).
std::string spread(std::span<const std::uint8_t> in, int record_length, std::size_t chunk, std::size_t records) {
    std::string out;
    for (std::size_t at = 0; at < in.size() && records > 0; at += chunk, --records) {
        const std::size_t n = std::min(chunk, in.size() - at);
        std::string record(reinterpret_cast<const char*>(in.data() + at), n);
        record.resize(static_cast<std::size_t>(record_length), '\0');
        out += record;
    }
    return out;
}

// A decoded file encodes into an image that decodes to the same value and
// encodes to the same bytes again.
template <class Decode, class Encode>
void file_round_trip(const std::string& bytes, int record_length, Decode decode, Encode encode) {
    const record_image image = record_image::of_bytes(record_length, bytes);
    auto value = decode(image);
    if (!value) {
        REQUIRE(!value.message().empty());
        return;
    }
    record_image once(record_length);
    if (!encode(*value, once).ok()) return;  // a value the file cannot hold again (an over-long record)
    auto again = decode(once);
    REQUIRE(again.ok());
    REQUIRE(*again == *value);
    record_image twice(record_length);
    REQUIRE(encode(*again, twice).ok());
    REQUIRE(twice.contents() == once.contents());
}

void career_files(std::span<const std::uint8_t> in) {
    if (in.empty()) return;
    const auto rest = in.subspan(1);
    const std::string as_is(rest.begin(), rest.end());
    const auto stats_decode = [](const record_image& i) { return records::decode_team_stats(i); };
    const auto stats_encode = [](const records::team_stats& v, record_image& i) {
        return records::encode_team_stats(v, i);
    };
    const auto book_decode = [](const record_image& i) { return records::decode_records_book(i); };
    const auto book_encode = [](const records::records_book& v, record_image& i) {
        return records::encode_records_book(v, i);
    };
    constexpr int career = records::career_record_length;
    constexpr int book = records::book_record_length;
    // The bytes as a file cut short, and spread over the records: the
    // career count's four bytes, then a team a record; the records book a
    // few bytes a record, so that the count and the teams are reached.
    file_round_trip(as_is, career, stats_decode, stats_encode);
    if (rest.size() > 4)
        file_round_trip(
            spread(rest.first(4), career, 4, 1) + spread(rest.subspan(4), career, 1 + in[0] * 16u, 4), career,
            stats_decode, stats_encode);
    file_round_trip(spread(rest, book, 2 + in[0] % 48, 71 + 19 * 2), book, book_decode, book_encode);
}

// The journal: any text is a complete journal or not one; the save's own
// writing reads back as written, and no part of it cut short reads at all.
void journal(std::span<const std::uint8_t> in) {
    const std::string_view text(reinterpret_cast<const char*>(in.data()), in.size());
    if (auto entries = parse_save_journal(text)) {
        REQUIRE(entries->size() <= 64);
        REQUIRE(save_journal_text(*entries) == text);
    }
    std::vector<save_journal_entry> made;
    for (std::size_t i = 0; i < in.size() && made.size() < 3; i += 9)
        made.push_back({fs::path(std::string(text.substr(i, 9))), in[i], in.size() - i});
    const std::string written = save_journal_text(made);
    auto back = parse_save_journal(written);
    REQUIRE(back && *back == made);
    if (!in.empty()) {
        const std::size_t cut = (in[0] | std::size_t{in.back()} << 8) % written.size();
        REQUIRE(!parse_save_journal(std::string_view(written).substr(0, cut)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> in(data, size);
    round_trip<player_rec>(in);
    round_trip<team_rec>(in);
    round_trip<ground_rec>(in);
    round_trip<tagged_value>(in);
    image_write(in);
    journal(in);
    // A records book image alone is some 270 KB: one input in two.
    if (size > 0 && (data[0] & 1) == 0) career_files(in);
    // Whole files cost far more than a record: one input in eight.
    if (size > 0 && (data[0] & 7) == 1) damaged_files(in);
    return 0;
}
