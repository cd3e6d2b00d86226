/*
 * Converts between a records_book and its record image: five fixed lists in records 1 to 70, a
 * team count in record 71, and 19 tagged values for each team after it. Decoding reads every list
 * slot, then the count, then each counted team, checking each value's type against its place in
 * the layout. Encoding writes the same layout back, fitting list entries to their records and
 * writing the count and team values checked. Loading first tries to settle an interrupted save,
 * then reads an image bounded by the team count, testing each team with the same read_team the
 * decoder uses.
 */
#include "core/records/records_book.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <variant>

#include "core/records/career_files.h"
#include "core/records/file_messages.h"
#include "core/records/record_io.h"

namespace bail::records {

namespace {

// The first record of each list; each list takes 15 records, the partnerships 10 (61 to 70), and
// 71 is the team count.
constexpr int top_scores_first = 1;
constexpr int best_bowling_first = 16;
constexpr int highest_totals_first = 31;
constexpr int lowest_totals_first = 46;
constexpr int partnerships_first = 61;
constexpr int team_values_first = 72;

// Teams count from 1, values from 0: team 1 value 0 is record 72, team 1 value 18 is 90, team 2
// value 0 is 72 + 19 + 0 = 91.
int team_value_record(int t, int k) { return team_values_first + team_value_count * (t - 1) + k; }

// A runs text: an optional minus and at least one decimal digit, nothing else.
bool parse_runs_text(const std::string& s, long long& out) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes a leading minus but no plus or spaces, fails on a text with no digits or
    // out of long long range, and end == last refuses trailing characters such as "12a".
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc{} && end == last;
}

enum class value_kind { count, runs, lowest_runs, name, key };

// The six win, tie and loss values are counts, the four runs values are totals, value 18 is the
// key; every opponent, venue and by value falls to name.
value_kind kind_of(int k) {
    using v = team_result_values;
    switch (k) {
        case v::away_won: case v::away_tied: case v::away_lost:
        case v::home_won: case v::home_tied: case v::home_lost:
            return value_kind::count;
        case v::high_for_runs: case v::high_against_runs:
            return value_kind::runs;
        case v::low_for_runs: case v::low_against_runs:
            return value_kind::lowest_runs;
        case v::team:
            return value_kind::key;
        default:
            return value_kind::name;
    }
}

// Whether the tagged type of a value is one its place in the layout allows.
bool allowed_here(const db::tagged_value& value, value_kind kind) {
    const bool empty = std::holds_alternative<std::monostate>(value);
    const bool integer = std::holds_alternative<std::int16_t>(value);
    const bool real = std::holds_alternative<double>(value);
    const bool text = std::holds_alternative<std::string>(value);
    switch (kind) {
        // Counts take an empty value or a double, not a whole number; lowest runs and the team key
        // refuse an empty value, unlike the other kinds.
        case value_kind::count: return empty || real;
        case value_kind::runs: return empty || integer || text;
        case value_kind::lowest_runs: return integer || text;
        case value_kind::name: return empty || text;
        case value_kind::key: return text;
    }
    // Reached only by a kind outside the enum's five values.
    return false;
}

// What a team's value is for, as a message says it ("holds no total").
const char* what_it_holds(value_kind kind) {
    switch (kind) {
        case value_kind::count: return "count of matches";
        case value_kind::runs: case value_kind::lowest_runs: return "total";
        case value_kind::name: return "name";
        case value_kind::key: return "team name";
    }
    return "value";
}

const char* type_name(const db::tagged_value& value) {
    switch (value.index()) {
        case 0: return "an empty value";
        case 1: return "a whole number";
        case 2: return "a double";
        default: return "a text";
    }
}

// The 19 values of team t of a book whose first bytes are `all`, checked.
// A team whose values are all empty is no team the game ever wrote (its
// name at least is a text): it is what a count reaching past the real teams
// finds (the zeros of a padded or sparse file), and nothing after it is
// taken for a team.
result<team_result_values> read_team(std::string_view all, std::size_t length, int t, int teams) {
    team_result_values team;
    bool blank = true;
    // All 19 values are read before any type check, so a blank team is reported as a count
    // problem; checked first, its empty key would instead fail as a value that does not belong
    // there.
    for (int k = 0; k < team_value_count; ++k) {
        const std::string where = "value " + std::to_string(k) + " of team " + std::to_string(t);
        auto value = detail::read_complete<db::tagged_value>(all, length, team_value_record(t, k), where,
                                                             what_it_holds(kind_of(k)));
        if (!value) return value.err();
        blank = blank && std::holds_alternative<std::monostate>(*value);
        team.values[static_cast<std::size_t>(k)] = std::move(*value);
    }
    // With a count of 3 and team 3 blank, the message names records 110 to 128.
    if (blank)
        return error{"the count of teams (record 71) is " + std::to_string(teams) + ", but team " + std::to_string(t) +
                     " (records " + std::to_string(team_value_record(t, 0)) + " to " +
                     std::to_string(team_value_record(t, team_value_count - 1)) +
                     ") is blank: it has no name and no results"};
    // The second pass checks each value's type against its place and refuses on the first value
    // that fails.
    for (int k = 0; k < team_value_count; ++k) {
        const db::tagged_value& value = team.values[static_cast<std::size_t>(k)];
        const int n = team_value_record(t, k);
        const std::string where = "value " + std::to_string(k) + " of team " + std::to_string(t) + " (record " +
                                  std::to_string(n) + ")";
        const value_kind kind = kind_of(k);
        if (!allowed_here(value, kind)) return error{where + " is " + type_name(value) + ", which does not belong there"};
        long long runs = 0;
        // A runs text must parse as a whole number, but the value is kept as text; only its
        // validity is checked.
        if ((kind == value_kind::runs || kind == value_kind::lowest_runs) && std::holds_alternative<std::string>(value) &&
            !parse_runs_text(std::get<std::string>(value), runs))
            return error{where + " is a total that is not a number"};
    }
    return team;
}

template <class T, std::size_t N>
status read_list(const db::record_image& image, int first, const char* list, std::array<T, N>& slots) {
    for (std::size_t i = 0; i < N; ++i) {
        auto rec = detail::read_complete<T>(image, first + static_cast<int>(i),
                                            std::string(list) + " slot " + std::to_string(i + 1));
        if (!rec) return rec.err();
        slots[i] = std::move(*rec);
    }
    return {};
}

std::string entry_name(const std::string& list, std::size_t i, const std::string& team,
                       const std::string& player) {
    // entry_name("the top score", 0, "", "X") gives "the top score entry 1 (no team, X)".
    std::string s = list + " entry " + std::to_string(i + 1) + " (" + (team.empty() ? "no team" : team);
    if (!player.empty()) s += ", " + player;
    return s + ")";
}

template <class T, std::size_t N, class Describe>
status write_list(db::record_image& image, int first, const std::array<T, N>& slots, Describe describe) {
    for (std::size_t i = 0; i < N; ++i)
        if (status s = detail::write_fitted(image, first + static_cast<int>(i), slots[i], describe(i),
                                            detail::all_texts<T>);
            !s)
            return s;
    return {};
}

}  // namespace

std::string team_result_values::name() const {
    const auto* s = std::get_if<std::string>(&values[team]);
    // An empty string when value 18 is not a text.
    return s ? *s : std::string{};
}

double value_number(const db::tagged_value& v) {
    if (const auto* i = std::get_if<std::int16_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* s = std::get_if<std::string>(&v)) {
        long long n = 0;
        // A text that is not a valid number counts as 0, as do all other tagged types not listed.
        return parse_runs_text(*s, n) ? static_cast<double>(n) : 0.0;
    }
    return 0.0;
}

team_result_values* records_book::find_team(const std::string& name) {
    // Only text keys match, exactly and case-sensitively, and the first match wins; the pointer
    // lives only until teams next reallocates.
    for (team_result_values& t : teams)
        if (const auto* s = std::get_if<std::string>(&t[team_result_values::team]); s && *s == name)
            return &t;
    return nullptr;
}

result<records_book> decode_records_book(const db::record_image& image) {
    records_book book;
    // An empty image gives the default book without reading the count.
    if (image.contents().empty()) return book;

    if (status s = read_list(image, top_scores_first, "top score", book.top_scores); !s) return s.err();
    if (status s = read_list(image, best_bowling_first, "best bowling", book.best_bowling); !s)
        return s.err();
    if (status s = read_list(image, highest_totals_first, "highest total", book.highest_totals); !s)
        return s.err();
    if (status s = read_list(image, lowest_totals_first, "lowest total", book.lowest_totals); !s)
        return s.err();
    if (status s = read_list(image, partnerships_first, "partnership", book.record_partnerships); !s)
        return s.err();

    auto ranked = detail::read_team_count(image, ranked_team_count_record);
    if (!ranked) return ranked.err();
    const int teams = *ranked;
    const std::string& all = image.contents();
    const auto length = static_cast<std::size_t>(image.record_length());
    // The teams the file begins, rounded up: 109 records held gives (109 - 71 + 18) / 19 = 2.
    // Files of few records give 0 or a negative value, which the clamp and max below pin at 0.
    const int held = (db::records_held(all.size(), image.record_length()) - (team_values_first - 1) +
                      team_value_count - 1) / team_value_count;
    // Nothing is built for teams the file does not hold.
    book.teams.reserve(static_cast<std::size_t>(std::clamp(held, 0, teams)));
    for (int t = 1; t <= teams; ++t) {
        // A count of more teams than the file holds is named as such, even
        // when the last team the file begins is cut short (one cut short
        // within the count is refused value by value).
        if (!image.holds(team_value_record(teams, 0)) &&
            !detail::holds_whole(all.size(), length, team_value_record(t, team_value_count - 1)))
            return error{"the count of teams (record 71) is " + std::to_string(teams) +
                         ", but the file holds only " + std::to_string(std::max(held, 0)) + " teams"};
        // Read from the raw bytes with the image's record length, so a cut-short team within the
        // file's reach fails inside read_team.
        auto team = read_team(all, length, t, teams);
        if (!team) return team.err();
        book.teams.push_back(std::move(*team));
    }
    return book;
}

status encode_records_book(const records_book& book, db::record_image& image) {
    // The count is written as a tagged 16-bit integer, so more than 32767 teams cannot be counted.
    if (book.teams.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return error{"the records book would hold " + std::to_string(book.teams.size()) +
                     " teams, more than the file can count"};

    // Lists go first; a later failure leaves the image partly written.
    if (status s = write_list(image, top_scores_first, book.top_scores,
                              [&](std::size_t i) {
                                  return entry_name("the top score", i, book.top_scores[i].team,
                                                    book.top_scores[i].player);
                              });
        !s)
        return s;
    if (status s = write_list(image, best_bowling_first, book.best_bowling,
                              [&](std::size_t i) {
                                  return entry_name("the best bowling", i, book.best_bowling[i].team,
                                                    book.best_bowling[i].player);
                              });
        !s)
        return s;
    if (status s = write_list(image, highest_totals_first, book.highest_totals,
                              [&](std::size_t i) {
                                  return entry_name("the highest total", i, book.highest_totals[i].team, "");
                              });
        !s)
        return s;
    if (status s = write_list(image, lowest_totals_first, book.lowest_totals,
                              [&](std::size_t i) {
                                  return entry_name("the lowest total", i, book.lowest_totals[i].team, "");
                              });
        !s)
        return s;
    if (status s = write_list(image, partnerships_first, book.record_partnerships,
                              [&](std::size_t i) {
                                  const wicket_entry& w = book.record_partnerships[i];
                                  return entry_name("the record partnership", i, w.team,
                                                    w.batsman1.empty() ? "" : w.batsman1 + " and " + w.batsman2);
                              });
        !s)
        return s;

    // Written as a 16-bit integer even when the file held an empty count.
    const db::tagged_value count = static_cast<std::int16_t>(book.teams.size());
    if (status s = detail::write_checked(image, ranked_team_count_record, count, "the count of teams"); !s)
        return s;
    for (std::size_t t = 0; t < book.teams.size(); ++t) {
        const team_result_values& team = book.teams[t];
        for (int k = 0; k < team_value_count; ++k)
            if (status s = detail::write_checked(image, team_value_record(static_cast<int>(t) + 1, k),
                                                 team.values[static_cast<std::size_t>(k)],
                                                 "a team record of " + team.name());
                !s)
                return s;
    }
    return {};
}

result<db::record_image> load_records_book_image(const std::filesystem::path& ptr_path) {
    // The team test uses the fixed book record length and keeps only whether read_team succeeds,
    // so a team the decoder would refuse ends the loaded image.
    const auto team_ok = [](std::string_view all, int t, int teams) {
        return read_team(all, static_cast<std::size_t>(book_record_length), t, teams).ok();
    };
    return detail::load_counted_image(ptr_path, book_record_length, ranked_team_count_record, team_value_count, team_ok);
}

result<records_book> load_records_book(const std::filesystem::path& ptr_path) {
    // A save cut short is settled first. Should it not complete now, the
    // files read as they stand, and the next save says why.
    (void)finish_interrupted_save_before_reading(ptr_path);
    auto image = load_records_book_image(ptr_path);
    // A failed read and a failed decode are told apart by their failure kind, and each message
    // carries the file kind and path.
    if (!image) return error{cannot_read(records_book_kind, ptr_path, image.message()), failure::read};
    auto book = decode_records_book(*image);
    if (!book) return error{damaged(records_book_kind, ptr_path, book.message()), failure::damaged};
    return book;
}

}  // namespace bail::records
