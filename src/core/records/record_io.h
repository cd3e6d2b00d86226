// Reading and writing single records of a whole-file image, with the checks
// that the two career files need before an update may rewrite them: a record
// that is cut short by the end of the file and a text that runs past its
// record are refused with a message. A record that would not fit its length
// has its stored texts (opponents, venues and the like, never a key)
// shortened until it fits; only a record whose keys alone are too long is
// refused.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/record_file.h"
#include "core/util/input_file.h"
#include "core/util/result.h"

namespace bail::records::detail {

// Record n of a file whose first bytes are `all` (records of `length`
// bytes), decoded. `what` names the record in the message ("team 3", "the
// count of teams"), which says what is wrong with it in words ("team 3
// (record 4) holds a text of 300 characters, which runs past its end");
// the file's own message says that it is damaged. A tagged value of no known
// type "holds no <holds>" when `holds` says what the record is for ("number"),
// and otherwise holds neither a number nor a text. The readers that stop at
// the first bad record check each one with this as they read it.
template <class T>
result<T> read_complete(std::string_view all, std::size_t length, int n, const std::string& what,
                        std::string_view holds = {}) {
    const std::size_t offset = static_cast<std::size_t>(n - 1) * length;
    const std::size_t present = all.size() > offset ? std::min(length, all.size() - offset) : 0;

    // The decoder gets the whole record length, zero-filled past the end of
    // the file, so that a short last record is told apart from a bad one. A
    // whole record is decoded where it stands.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(all.data()) + std::min(offset, all.size());
    std::vector<std::uint8_t> padded;
    std::span<const std::uint8_t> record(bytes, present);
    if (present < length) {
        padded.assign(length, 0);
        std::copy_n(bytes, present, padded.begin());
        record = padded;
    }

    T value{};
    db::decoder d(record);
    d(value);
    if (d.damaged()) {
        const std::string where = what + " (record " + std::to_string(n) + ") ";
        if (d.fault() == db::decode_fault::unknown_type && !holds.empty())
            return error{where + "holds no " + std::string(holds)};
        return error{where + d.problem()};
    }
    if (d.position() > present)
        return error{"the file ends inside " + what + " (record " + std::to_string(n) + ")"};
    return value;
}

// Record n of the image, decoded.
template <class T>
result<T> read_complete(const db::record_image& image, int n, const std::string& what, std::string_view holds = {}) {
    return read_complete<T>(image.contents(), static_cast<std::size_t>(image.record_length()), n, what, holds);
}

// Whether the first `size` bytes of a file hold the whole of record n.
inline bool holds_whole(std::size_t size, std::size_t length, int n) {
    return size >= static_cast<std::size_t>(n) * length;
}

// The number of teams that record n holds as a tagged value: a 16-bit
// integer, or empty for none.
inline result<int> read_team_count(std::string_view all, std::size_t length, int n) {
    auto count = read_complete<db::tagged_value>(all, length, n, "the count of teams", "number");
    if (!count) return count.err();
    const std::string where = "the count of teams (record " + std::to_string(n) + ")";
    if (const auto* i = std::get_if<std::int16_t>(&*count)) {
        if (*i < 0) return error{where + " is negative: " + std::to_string(*i)};
        return static_cast<int>(*i);
    }
    if (!std::holds_alternative<std::monostate>(*count)) return error{where + " is not a whole number"};
    return 0;
}

inline result<int> read_team_count(const db::record_image& image, int n) {
    return read_team_count(image.contents(), static_cast<std::size_t>(image.record_length()), n);
}

// The most a counted reader asks of a file at once: a usual career file is
// read whole in one or two pieces, and a count far past the real teams
// never has more than one piece past them read.
inline constexpr std::size_t counted_read_piece = std::size_t{1} << 20;

// How many reads the counted readers have made so far (for tests).
std::uint64_t counted_reads();
void count_a_read();

// The image of a career file whose records 1 to `count_record` hold its
// head (the count of teams in `count_record`), followed by the teams, each
// `team_records` records long. Nothing past the teams that the count covers
// is read. The head is read first, then the teams in pieces of at most
// `counted_read_piece` bytes, each team checked once it is wholly read
// (`team_ok(contents, t, teams)`): the reading stops where the file ends and
// after the first bad team, which ends the image and which the decoder then
// names, so that a count far past the real teams never has the file's tail
// read. A count that cannot be read leaves the head alone, for the decoder
// to say what is wrong with it. A missing file is an empty image.
template <class TeamOk>
result<db::record_image> load_counted_image(const std::filesystem::path& path, int record_length, int count_record,
                                            int team_records, TeamOk team_ok) {
    const auto length = static_cast<std::size_t>(record_length);
    auto opened = input_file::open_if_present(path);
    if (!opened) return opened.err();
    if (!*opened) return db::record_image(record_length);
    const input_file& file = **opened;
    const std::uintmax_t head = static_cast<std::uintmax_t>(count_record) * length;
    count_a_read();
    auto contents = file.read(0, head);
    if (!contents) return contents.err();
    if (auto teams = read_team_count(*contents, length, count_record)) {
        const std::uintmax_t team_size = static_cast<std::uintmax_t>(team_records) * length;
        const std::uintmax_t covered = head + static_cast<std::uintmax_t>(*teams) * team_size;
        bool file_ended = contents->size() < head;
        for (int t = 1; t <= *teams; ++t) {
            const std::uintmax_t team_end = head + static_cast<std::uintmax_t>(t) * team_size;
            while (!file_ended && contents->size() < team_end) {
                const std::uintmax_t wanted = std::min<std::uintmax_t>(counted_read_piece, covered - contents->size());
                count_a_read();
                auto piece = file.read(contents->size(), wanted);
                if (!piece) return piece.err();
                file_ended = piece->size() < wanted;
                contents->append(*piece);
            }
            if (contents->size() <= team_end - team_size) break;  // the file ends before this team
            if (!team_ok(*contents, t, *teams)) {
                contents->resize(static_cast<std::size_t>(std::min<std::uintmax_t>(contents->size(), team_end)));
                break;
            }
        }
    }
    return db::record_image::of_bytes(record_length, std::move(*contents));
}

// Shortens the longest of `texts`, each cut to one common length, until
// together they are at least `excess` bytes shorter (a text takes its length
// in bytes on file). Texts already shorter than that length stay whole. False,
// and nothing is changed, when emptying them all would not save enough.
bool shorten_longest(const std::vector<std::string*>& texts, std::size_t excess);

struct text_collector {
    std::vector<std::string*> texts;
    void operator()(std::string& s) { texts.push_back(&s); }
    template <class U>
    void operator()(U&) {}
};

// Every text field of a record, for the records whose texts are all there to
// be read (none is a key).
template <class T>
std::vector<std::string*> all_texts(T& value) {
    text_collector c;
    visit_fields(value, c);
    return c.texts;
}

// Makes the record of `value` fit `length` bytes by shortening, longest
// first, the texts that `texts_of(value)` lists. False when it cannot.
template <class T, class Texts>
bool fit_record(T& value, std::size_t length, Texts texts_of) {
    const std::size_t size = db::encode(value).size();
    return size <= length || shorten_longest(texts_of(value), size - length);
}

// Encodes the value into record n, or says why it cannot be written.
template <class T>
status write_checked(db::record_image& image, int n, const T& value, const std::string& what) {
    db::bytes encoded = db::encode(value);
    if (encoded.size() > static_cast<std::size_t>(image.record_length()))
        return error{what + " would take " + std::to_string(encoded.size()) +
                     " bytes, more than the " + std::to_string(image.record_length()) +
                     " bytes of a record"};
    return image.write_bytes(n, encoded);
}

// The same, with the texts that `texts_of` lists shortened when the record
// would not fit otherwise; the value itself is left as it is.
template <class T, class Texts>
status write_fitted(db::record_image& image, int n, const T& value, const std::string& what, Texts texts_of) {
    const auto length = static_cast<std::size_t>(image.record_length());
    if (db::encode(value).size() > length) {
        T shortened = value;
        if (fit_record(shortened, length, texts_of)) return write_checked(image, n, shortened, what);
    }
    return write_checked(image, n, value, what);
}

}  // namespace bail::records::detail
