// libFuzzer target for the record decoders: any bytes, as a record or as a
// whole database file, must give a value or a "damaged" error, never a crash
// or a read outside the record; a value that decodes must encode and decode
// back to the same bytes; a record longer than its file's record length must
// be refused with the file left exactly as it was. The career statistics and
// the records book are decoded from the bytes laid out as their files, and
// the journal of the match-end save is parsed from them, by the same rules.
// Some inputs are grown into whole files of megabytes, a record repeated
// many times with one of them damaged or blank somewhere: the counted
// readers of the career files are driven across their pieces of a megabyte
// and must read what a reading of the whole file reads, and the teams
// file's check for blank records is driven past its first block of records.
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

#include <fuzzer/FuzzedDataProvider.h>

#include "core/database/field_codec.h"
#include "core/database/match_files.h"
#include "core/database/record_file.h"
#include "core/database/records.h"
#include "core/database/teams_file.h"
#include "core/records/career_stats.h"
#include "core/records/record_io.h"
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

void write_scratch(const std::string& bytes) {
    std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `bytes` as one record of `length` bytes: cut or zero-filled.
std::string as_record(std::string bytes, int length) {
    bytes.resize(static_cast<std::size_t>(length), '\0');
    return bytes;
}

std::string as_record(const bytes& encoded, int length) {
    return as_record(std::string(encoded.begin(), encoded.end()), length);
}

// How a file of many copies of one team is laid out: `teams` copies after
// the head, the one at `odd` (from 1; none past the teams) spoiled, with
// some of the input's bytes over it or as all zeros (a hole), and the whole
// cut short by up to a record. Taken from the input before the team itself,
// so that a short input still gives its file many teams.
struct repeat_plan {
    int teams = 0;
    std::int16_t count = 0;  // what the count record says
    bool count_from_input = false;
    std::string count_bytes;
    int odd = 0;
    bool odd_blank = false;
    std::size_t patch_at = 0;
    std::string patch;
    std::size_t cut = 0;

    repeat_plan(FuzzedDataProvider& in, int fewest, int most) {
        teams = in.ConsumeIntegralInRange<int>(fewest, most);
        // Mostly the teams written; else more, or anything at all.
        switch (in.ConsumeIntegralInRange<int>(0, 7)) {
            case 1: count = static_cast<std::int16_t>(teams + in.ConsumeIntegralInRange<int>(1, 400)); break;
            case 2: count = in.ConsumeIntegral<std::int16_t>(); break;
            case 3:
                count_from_input = true;
                count_bytes = in.ConsumeBytesAsString(4);
                break;
            default: count = static_cast<std::int16_t>(teams);
        }
        odd = in.ConsumeIntegralInRange<int>(1, teams + 1);
        odd_blank = in.ConsumeBool();
        patch_at = in.ConsumeIntegral<std::size_t>();
        patch = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(1, 8));
        cut = in.ConsumeIntegral<std::size_t>();
    }

    std::string count_record(int length) const {
        return count_from_input ? as_record(count_bytes, length) : as_record(encode(tagged_value(count)), length);
    }

    std::string file(std::string head, const std::string& team) const {
        std::string spoilt = odd_blank ? std::string(team.size(), '\0') : team;
        if (!odd_blank) {
            const std::size_t at = patch_at % team.size();
            spoilt.replace(at, std::min(patch.size(), team.size() - at), patch.substr(0, team.size() - at));
        }
        head.reserve(head.size() + static_cast<std::size_t>(teams) * team.size());
        for (int t = 1; t <= teams; ++t) head += t == odd ? spoilt : team;
        head.resize(head.size() - cut % (team.size() + 1));
        return head;
    }
};

// The counted reader of a file against a reading of all its bytes: what it
// takes in is the start of the file, no more than the file in pieces, and
// it decodes to the same teams, or is refused with the same message, which
// says what is wrong in words and leaves "damaged" to the file's own
// message around it.
template <class Load, class Decode>
void counted_reads_as_whole(std::string file, int record_length, Load load, Decode decode) {
    write_scratch(file);
    const std::uint64_t reads_before = records::detail::counted_reads();
    auto image = load(scratch_file());
    fs::remove(scratch_file());
    REQUIRE(image.ok());
    const std::uint64_t reads = records::detail::counted_reads() - reads_before;
    const std::string& taken = image->contents();
    REQUIRE(taken.size() <= file.size());
    REQUIRE(file.compare(0, taken.size(), taken) == 0);
    REQUIRE(reads <= 3 + file.size() / records::detail::counted_read_piece);
    auto counted = decode(*image);
    auto whole = decode(record_image::of_bytes(record_length, std::move(file)));
    REQUIRE(counted.ok() == whole.ok());
    if (whole.ok()) {
        REQUIRE(*counted == *whole);
        return;
    }
    REQUIRE(counted.message() == whole.message());
    REQUIRE(counted.message().find("damaged") == std::string::npos);
    REQUIRE(counted.message().find("value type") == std::string::npos);
}

// A career file of some 170 to 260 teams (191 fill the first megabyte), one
// team a record, repeated from the input's one team.
void big_career_file(std::span<const std::uint8_t> data) {
    FuzzedDataProvider in(data.data(), data.size());
    constexpr int length = records::career_record_length;
    const repeat_plan plan(in, 170, 260);
    records::team_stats_rec team;
    team.name = in.ConsumeRandomLengthString(30);
    team.player_count = in.ConsumeIntegralInRange<std::int16_t>(0, records::career_player_slots);
    for (int j = 0; j < team.player_count; ++j) {
        records::player_stats_rec& p = team.players[static_cast<std::size_t>(j)];
        p.name = in.ConsumeRandomLengthString(20);
        p.runs = in.ConsumeIntegral<std::int32_t>();
        p.hs_opponent = in.ConsumeRandomLengthString(20);
    }
    std::string file = plan.file(plan.count_record(length), as_record(encode(team), length));
    counted_reads_as_whole(std::move(file), length, records::load_team_stats_image, records::decode_team_stats);
}

// A records book of some 18 to 32 teams (22 fill the first megabyte), each
// of its 19 values a record, repeated from the input's one team.
void big_records_book(std::span<const std::uint8_t> data) {
    FuzzedDataProvider in(data.data(), data.size());
    constexpr int length = records::book_record_length;
    const repeat_plan plan(in, 18, 32);
    using tv = records::team_result_values;
    tv team;
    for (int k = tv::away_won; k <= tv::home_lost; ++k)
        if (in.ConsumeBool())
            team.values[static_cast<std::size_t>(k)] = static_cast<double>(in.ConsumeIntegral<std::uint8_t>());
    const auto runs = [&]() -> tagged_value {
        const std::int16_t r = in.ConsumeIntegralInRange<std::int16_t>(0, 999);
        return in.ConsumeBool() ? tagged_value(r) : tagged_value(std::to_string(r));
    };
    team[tv::high_for_runs] = runs();
    team[tv::high_against_runs] = runs();
    team[tv::low_for_runs] = runs();
    team[tv::low_against_runs] = runs();
    for (tv::value k : {tv::high_for_opponent, tv::high_for_venue, tv::high_against_by, tv::high_against_venue,
                        tv::low_for_opponent, tv::low_for_venue, tv::low_against_by, tv::low_against_venue})
        if (in.ConsumeBool()) team[k] = in.ConsumeRandomLengthString(20);
    team[tv::team] = in.ConsumeRandomLengthString(30);
    std::string values;
    for (const tagged_value& v : team.values) values += as_record(encode(v), length);

    // The lists stay empty (zeros read as empty entries); record 71 counts.
    const std::string head =
        std::string(static_cast<std::size_t>(records::ranked_team_count_record - 1) * length, '\0') +
        plan.count_record(length);
    std::string file = plan.file(head, values);
    counted_reads_as_whole(std::move(file), length, records::load_records_book_image,
                           records::decode_records_book);
}

// A teams file of up to 400 records whose count may reach into a record of
// zeros anywhere (past the first block of 64 the check reads at once), or
// past the end of the file into a sparse tail: its readers refuse it naming
// the first blank record, and read every team when there is none.
void teams_file_holes(std::span<const std::uint8_t> data) {
    FuzzedDataProvider in(data.data(), data.size());
    constexpr int length = database_record_length;
    const int real = in.ConsumeIntegralInRange<int>(0, 400);
    const int count = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(0, 450) : real;
    const int blank = in.ConsumeIntegralInRange<int>(0, real);  // the team left as zeros; 0 none
    const bool sparse_tail = in.ConsumeBool();
    team_rec team;
    team.name = in.ConsumeRandomLengthString(20);
    team.player_count = 1;
    team.players[0].name = in.ConsumeRandomLengthString(20);
    if (team.name.empty() && team.players[0].name.empty()) team.name = "T";
    std::string file = as_record(encode(static_cast<std::int16_t>(count)), length);
    const std::string record = as_record(encode(team), length);
    for (int t = 1; t <= real; ++t) file += t == blank ? std::string(length, '\0') : record;
    write_scratch(file);
    // A count past the teams may reach into a sparse tail of holes.
    const bool sparse = sparse_tail && count > real;
    if (sparse) fs::resize_file(scratch_file(), static_cast<std::uintmax_t>(count + 1) * length);
    const std::size_t size = sparse ? static_cast<std::size_t>(count + 1) * length : file.size();

    // The first record among 2 to count + 1 that is all zeros, read apart.
    int first_blank = 0;
    if (holds_record(size, length, count + 1))
        for (int r = 2; r <= count + 1 && first_blank == 0; ++r)
            if (r - 1 > real || r - 1 == blank) first_blank = r;
    auto listed = list_teams(scratch_file());
    auto counted = read_team_count(scratch_file());
    REQUIRE(listed.ok() == counted.ok());
    if (!holds_record(size, length, count + 1) && count > 0) {
        REQUIRE(!listed.ok());
    } else if (first_blank != 0) {
        REQUIRE(!listed.ok());
        const std::string names = "(record " + std::to_string(first_blank) + ") is blank";
        REQUIRE(listed.message().find(names) != std::string::npos);
        REQUIRE(counted.message() == listed.message());
    } else {
        REQUIRE(listed.ok());
        REQUIRE(listed->size() == static_cast<std::size_t>(count));
        REQUIRE(*counted == count);
        for (const team_rec& t : *listed) REQUIRE(t == team);
    }
    fs::remove(scratch_file());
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
    // A teams file of hundreds of records: one input in thirty-two; files of
    // megabytes: one in sixty-four each. Chosen by the sum of all the bytes,
    // not by the first, so that the inputs derived from one that made a big
    // file mostly do not (each big file takes tens of milliseconds).
    unsigned sum = 0;
    for (std::uint8_t b : in) sum += b;
    if (size > 0 && sum % 32 == 3) teams_file_holes(in);
    if (size > 0 && sum % 64 == 2) big_career_file(in);
    if (size > 0 && sum % 64 == 6) big_records_book(in);
    return 0;
}
