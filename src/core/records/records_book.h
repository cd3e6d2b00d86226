// The records book (.ptr): the all-time records of a database. Records of
// 2500 bytes at fixed numbers:
//   1 to 15    top_scores            (one score_rec each, the best first)
//   16 to 30   best_bowling          (bowl_rec)
//   31 to 45   highest_totals        (total_rec)
//   46 to 60   lowest_totals         (total_rec; an empty slot holds runs 1000
//                                     once the match-end update has run)
//   61 to 70   record_partnerships   (wicket_entry, one for each wicket)
//   71         ranked_team_count T   (tagged 16-bit integer; empty when new)
//   72 + 19 x (t - 1) + k            value k (0 to 18) of team t, one tagged
//                                     value a record
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/record_file.h"
#include "core/engine/match_state.h"
#include "core/util/result.h"

namespace bail::records {

inline constexpr int book_record_length = 2500;
inline constexpr int book_list_size = 15;
inline constexpr int book_partnership_slots = 10;
inline constexpr int team_value_count = 19;
inline constexpr int ranked_team_count_record = 71;
// The runs of an empty slot of the lowest totals, and of a team's lowest
// totals before it has been all out.
inline constexpr std::int16_t no_lowest_total = 1000;

// One individual innings.
struct score_rec {
    std::string player;
    std::int16_t runs = 0;
    std::int16_t balls = 0;
    std::string team;
    std::string opponent;
    std::string venue;
    bool not_out = false;

    bool operator==(const score_rec&) const = default;
};

// One bowling performance.
struct bowl_rec {
    std::string player;
    std::int16_t runs = 0;  // conceded
    std::int16_t balls = 0;
    std::int16_t wickets = 0;
    std::string team;
    std::string opponent;  // the batting side
    std::string venue;

    bool operator==(const bowl_rec&) const = default;
};

// One innings total.
struct total_rec {
    std::int16_t runs = 0;
    std::int16_t balls = 0;
    std::int16_t wickets = 0;
    std::string team;      // the batting side
    std::string opponent;  // the fielding side
    std::string venue;

    bool operator==(const total_rec&) const = default;
};

// A record partnership: the match's fall-of-wicket entry, copied whole, with
// its `team`, `opponent` and `venue` filled in.
using engine::wicket_entry;

// The 19 tagged values of one team's results. Runs values are a 16-bit
// integer (a total of the side that batted first) or text in decimal digits
// (a total of the side that batted second); readers take the number.
struct team_result_values {
    enum value : int {
        away_won,
        away_tied,
        away_lost,
        home_won,
        home_tied,
        home_lost,
        high_for_runs,
        high_for_opponent,
        high_for_venue,
        high_against_runs,
        high_against_by,
        high_against_venue,
        low_for_runs,
        low_for_opponent,
        low_for_venue,
        low_against_runs,
        low_against_by,
        low_against_venue,
        team,
    };

    std::array<db::tagged_value, team_value_count> values;

    db::tagged_value& operator[](value k) { return values[k]; }
    const db::tagged_value& operator[](value k) const { return values[k]; }

    // The team's name (value 18).
    std::string name() const;

    bool operator==(const team_result_values&) const = default;
};

// The numeric value of a count or runs value: empty 0, an integer or a
// double as it stands, a text as the number its digits spell.
double value_number(const db::tagged_value& v);

struct records_book {
    std::array<score_rec, book_list_size> top_scores;
    std::array<bowl_rec, book_list_size> best_bowling;
    std::array<total_rec, book_list_size> highest_totals;
    std::array<total_rec, book_list_size> lowest_totals;
    std::array<wicket_entry, book_partnership_slots> record_partnerships;  // wicket k at k - 1
    // Team t (from 1) is teams[t - 1]; ranked_team_count is teams.size().
    // The book has no limit on its number of teams.
    std::vector<team_result_values> teams;

    // The team of this exact name, or nullptr.
    team_result_values* find_team(const std::string& name);

    bool operator==(const records_book&) const = default;
};

template <class V>
void visit_fields(score_rec& r, V& v) {
    v(r.player);
    v(r.runs);
    v(r.balls);
    v(r.team);
    v(r.opponent);
    v(r.venue);
    v(r.not_out);
}

template <class V>
void visit_fields(bowl_rec& r, V& v) {
    v(r.player);
    v(r.runs);
    v(r.balls);
    v(r.wickets);
    v(r.team);
    v(r.opponent);
    v(r.venue);
}

template <class V>
void visit_fields(total_rec& r, V& v) {
    v(r.runs);
    v(r.balls);
    v(r.wickets);
    v(r.team);
    v(r.opponent);
    v(r.venue);
}


// The book held in a file image. An empty image is an empty book (lowest
// totals with runs 0, no teams). A count that is not empty or a 16-bit
// integer, a negative count, a count of more teams than the file holds, a
// blank team (all 19 values empty: a count reaching past the real teams), a
// team value of a type its place does not allow, a runs text that is not a
// number, a text running past its record or a file that ends inside a
// record is refused with what and where.
result<records_book> decode_records_book(const db::record_image& image);

// Writes records 1 to 71 and every team's 19 values into the image, the
// count always as a tagged 16-bit integer. A list entry that would not fit
// its 2500 bytes is written with its longest texts shortened to fit (the
// book in memory keeps them whole). Refused when a team's value would not
// fit (the message names the team) or the count would not fit 16 bits.
status encode_records_book(const records_book& book, db::record_image& image);

// The records of the book at ptr_path that its count of teams covers
// (records 1 to 71 + 19 x teams); nothing after them is read. The file is
// read in a few large pieces and the teams checked as they come; the reading
// stops after the first that `decode_records_book` would refuse, so that a
// damaged count never has more than one piece past the real teams read, and
// the image ends with that team. A missing file is an empty image.
result<db::record_image> load_records_book_image(const std::filesystem::path& ptr_path);

// Reads the book at ptr_path. A missing or empty file is an empty book (and
// is not created); a damaged one is reported with its file name.
// An interrupted save of the database's career files is settled first
// when it left its journal; otherwise no lock is asked for, and another
// program's lock never holds the reading up.
result<records_book> load_records_book(const std::filesystem::path& ptr_path);

}  // namespace bail::records
