// The career statistics file (.rec): every player's career for every team
// that has completed a match in the database. Records of 5500 bytes; record
// 1 holds the number of teams as a tagged 16-bit integer (empty in a new
// file), team t is in record t + 1, one `team_stats_rec` a record.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/record_file.h"
#include "core/util/result.h"

namespace bail::records {

inline constexpr int career_record_length = 5500;
inline constexpr int career_player_slots = 20;

// One player's career. The counts are 32-bit sums of the match cards.
struct player_stats_rec {
    std::string name;
    // Batting, bowling and fielding counts.
    std::int32_t matches = 0;
    std::int32_t innings = 0;
    std::int32_t runs = 0;
    std::int32_t balls = 0;
    std::int32_t fours = 0;
    std::int32_t sixes = 0;
    std::int32_t twos = 0;
    std::int32_t threes = 0;
    std::int32_t singles = 0;
    std::int32_t dots = 0;
    std::int32_t wickets = 0;
    std::int32_t catches = 0;  // a caught-and-bowled included
    std::int32_t stumpings = 0;
    // Bowling totals, milestones and bests.
    std::int32_t balls_bowled = 0;
    std::int32_t maidens = 0;
    std::int32_t runs_given = 0;
    std::string reserved1;
    std::int32_t hundreds = 0;
    std::int32_t fifties = 0;
    std::int32_t five_wkts = 0;
    std::int32_t not_outs = 0;
    std::int32_t best_wkts = 0;  // 0 until he has taken a wicket
    std::int32_t best_runs = 0;
    std::int32_t high_score = 0;
    bool hs_not_out = false;
    std::string hs_opponent;
    std::string bb_opponent;
    // Kept as found on file; the game writes zeros and empty texts.
    std::array<std::int32_t, 2> reserved2{};  // 8 bytes
    std::string reserved3;
    std::string reserved4;

    bool operator==(const player_stats_rec&) const = default;
};

struct team_stats_rec {
    std::array<player_stats_rec, career_player_slots> players;  // slot j is players[j - 1]
    std::string name;
    std::int16_t player_count = 0;  // slots 1 to player_count are in use

    bool operator==(const team_stats_rec&) const = default;
};

template <class V>
void visit_fields(player_stats_rec& p, V& v) {
    v(p.name);
    v(p.matches);
    v(p.innings);
    v(p.runs);
    v(p.balls);
    v(p.fours);
    v(p.sixes);
    v(p.twos);
    v(p.threes);
    v(p.singles);
    v(p.dots);
    v(p.wickets);
    v(p.catches);
    v(p.stumpings);
    v(p.balls_bowled);
    v(p.maidens);
    v(p.runs_given);
    v(p.reserved1);
    v(p.hundreds);
    v(p.fifties);
    v(p.five_wkts);
    v(p.not_outs);
    v(p.best_wkts);
    v(p.best_runs);
    v(p.high_score);
    v(p.hs_not_out);
    v(p.hs_opponent);
    v(p.bb_opponent);
    v(p.reserved2);
    v(p.reserved3);
    v(p.reserved4);
}

template <class V>
void visit_fields(team_stats_rec& t, V& v) {
    v(t.players);
    v(t.name);
    v(t.player_count);
}

// The texts of a team's record that may be shortened to make it fit: each
// player's opponents of his bests and the reserved texts. The names, which
// are the keys, are never shortened.
std::vector<std::string*> shortenable_texts(team_stats_rec& team);

// Shortens those texts, the longest first, until the team's record fits its
// 5500 bytes. False, and nothing changed, when the names alone are too long.
bool fit_career_record(team_stats_rec& team);

// Whether the record can be made to fit: its names alone leave room.
bool career_record_can_fit(const team_stats_rec& team);

// The career statistics in memory: team t of the file is teams[t - 1]. The
// file has no limit on its number of teams, so neither has the table.
struct team_stats {
    std::vector<team_stats_rec> teams;

    // The team of this exact name, or nullptr.
    team_stats_rec* find(const std::string& name);
    const team_stats_rec* find(const std::string& name) const;

    bool operator==(const team_stats&) const = default;
};

// The table held in a file image. An empty image holds no teams. A count
// that is not empty or a 16-bit integer, a negative count, a count of more
// teams than the file holds, a player count outside 0 to 20, a blank team
// record (no name and no players: a count reaching past the real teams), a
// text running past its record or a file that ends inside a record is
// refused; the message says what is wrong and where.
result<team_stats> decode_team_stats(const db::record_image& image);

// Writes record 1 (the count, always as a tagged 16-bit integer) and every
// team into the image, a record that would not fit its 5500 bytes with its
// texts shortened as `fit_career_record` does. Refused when a team's names
// alone would not fit or the count would not fit 16 bits; the message names
// the team.
status encode_team_stats(const team_stats& stats, db::record_image& image);

// The records of the file at rec_path that its count of teams covers
// (records 1 to teams + 1); nothing after them is read. The file is read in
// a few large pieces and the teams checked as they come; the reading stops
// after the first that `decode_team_stats` would refuse, so that a damaged
// count never has more than one piece past the real teams read, and the
// image ends with that team. A missing file is an empty image.
result<db::record_image> load_team_stats_image(const std::filesystem::path& rec_path);

// Reads the file at rec_path. A missing or empty file holds no teams (and is
// not created); a damaged one is reported with its file name.
// An interrupted save of the database's career files is settled first
// when it left its journal; otherwise no lock is asked for, and another
// program's lock never holds the reading up.
result<team_stats> load_team_stats(const std::filesystem::path& rec_path);

}  // namespace bail::records
