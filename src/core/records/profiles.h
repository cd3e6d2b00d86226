// What the "Player Profiles" window shows: the two lists it picks from and
// the figures of one player's career, with the photograph lookup.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/career_stats.h"

namespace bail::records {

// An entry of a pick list: the name shown and the number it carries (team t
// of the career statistics, or player slot p of a team, both from 1).
struct pick_entry {
    std::string name;
    int number = 0;

    bool operator==(const pick_entry&) const = default;
};

// The teams, and a team's players 1 to player_count, in alphabetical order
// without regard to case. Names that differ only in case keep their order in
// the file.
std::vector<pick_entry> team_pick_list(const team_stats& stats);
std::vector<pick_entry> player_pick_list(const team_stats_rec& team);

// The texts of the profile's value labels.
struct profile_texts {
    // Batting.
    std::string matches, innings, not_outs, runs;
    std::string average;      // " -  " with no completed innings
    std::string strike_rate;  // " 0 " with no ball faced
    std::string highest_score;  // "112*  vs  Sri Lanka", "0  vs  " before he has batted
    std::string fifties, hundreds, fours, sixes;
    std::string fifty_plus;  // "66.67%", " -  " with no innings
    // Bowling.
    std::string overs;  // "3.2", "0.0"
    std::string maidens, runs_given, wickets;
    std::string best_bowling;  // "4/23  vs  Sri Lanka", "0/0  vs  " before his first wicket
    std::string bowling_average, bowling_strike_rate, economy;  // " -  " when undefined
    std::string five_wkts;
    // Fielding.
    std::string catches, stumpings;
    // Kept, not shown.
    std::string balls, balls_bowled, name;
};
profile_texts profile_of(const player_stats_rec& p);

// The player's photograph in the photo folder, by his surname and initial:
// the first file (in name order) named after the surname and ending ".bmp"
// whose last three characters before ".bmp" hold the initial; for a name
// without a point, the first such file. The match screen seeks the initial
// in the last two characters only; both use the one lookup.
std::optional<std::filesystem::path> profile_photo(const std::filesystem::path& folder, const std::string& name);

}  // namespace bail::records
