#include "core/records/career_stats.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <variant>

#include "core/records/career_files.h"
#include "core/records/file_messages.h"
#include "core/records/record_io.h"

namespace bail::records {

team_stats_rec* team_stats::find(const std::string& name) {
    for (team_stats_rec& t : teams)
        if (t.name == name) return &t;
    return nullptr;
}

const team_stats_rec* team_stats::find(const std::string& name) const {
    return const_cast<team_stats*>(this)->find(name);
}

std::vector<std::string*> shortenable_texts(team_stats_rec& team) {
    std::vector<std::string*> texts;
    for (player_stats_rec& p : team.players)
        for (std::string* t : {&p.hs_opponent, &p.bb_opponent, &p.reserved1, &p.reserved3, &p.reserved4})
            texts.push_back(t);
    return texts;
}

bool fit_career_record(team_stats_rec& team) {
    return detail::fit_record(team, career_record_length, shortenable_texts);
}

bool career_record_can_fit(const team_stats_rec& team) {
    team_stats_rec names_only = team;
    for (std::string* t : shortenable_texts(names_only)) t->clear();
    return db::encode(names_only).size() <= static_cast<std::size_t>(career_record_length);
}

namespace {

std::string count_past_the_file(int teams, std::size_t size, int record_length) {
    return "the count of teams (record 1) is " + std::to_string(teams) + ", but the file holds only " +
           std::to_string(std::max(db::records_held(size, record_length) - 1, 0)) + " teams";
}

// Team t of a file whose first bytes are `all`, checked. A record with
// neither a name nor a player in use is no team the game ever wrote: it is
// what a count reaching past the real teams finds (the zeros of a padded
// or sparse file), and nothing after it is taken for a team.
result<team_stats_rec> read_team(std::string_view all, std::size_t length, int t, int teams) {
    const std::string where = "team " + std::to_string(t) + " (record " + std::to_string(t + 1) + ")";
    auto team = detail::read_complete<team_stats_rec>(all, length, t + 1, "team " + std::to_string(t));
    if (!team) return team.err();
    if (team->player_count < 0 || team->player_count > career_player_slots)
        return error{where + " counts " + std::to_string(team->player_count) +
                     " players; a team has room for 0 to 20"};
    if (team->name.empty() && team->player_count == 0)
        return error{"the count of teams (record 1) is " + std::to_string(teams) + ", but " + where +
                     " is blank: it has no name and no players"};
    return team;
}

}  // namespace

result<team_stats> decode_team_stats(const db::record_image& image) {
    team_stats stats;
    const std::string& all = image.contents();
    if (all.empty()) return stats;
    const auto length = static_cast<std::size_t>(image.record_length());

    auto teams = detail::read_team_count(image, 1);
    if (!teams) return teams.err();
    const int n = *teams;
    // Nothing is built for teams the file does not hold.
    stats.teams.reserve(static_cast<std::size_t>(
        std::clamp(db::records_held(all.size(), image.record_length()) - 1, 0, n)));
    for (int t = 1; t <= n; ++t) {
        // A count of more teams than the file holds is named as such, even
        // when the file's last record is cut short.
        if (!image.holds(n + 1) && !detail::holds_whole(all.size(), length, t + 1))
            return error{count_past_the_file(n, all.size(), image.record_length())};
        auto team = read_team(all, length, t, n);
        if (!team) return team.err();
        stats.teams.push_back(std::move(*team));
    }
    return stats;
}

status encode_team_stats(const team_stats& stats, db::record_image& image) {
    if (stats.teams.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return error{"the career statistics would hold " + std::to_string(stats.teams.size()) +
                     " teams, more than the file can count"};
    const db::tagged_value count = static_cast<std::int16_t>(stats.teams.size());
    if (status s = detail::write_checked(image, 1, count, "the count of teams"); !s) return s;
    for (std::size_t t = 0; t < stats.teams.size(); ++t) {
        const team_stats_rec& team = stats.teams[t];
        if (status s = detail::write_fitted(image, static_cast<int>(t) + 2, team,
                                            "the career record of " + team.name, shortenable_texts);
            !s)
            return s;
    }
    return {};
}

result<db::record_image> load_team_stats_image(const std::filesystem::path& rec_path) {
    const auto team_ok = [](std::string_view all, int t, int teams) {
        return read_team(all, static_cast<std::size_t>(career_record_length), t, teams).ok();
    };
    return detail::load_counted_image(rec_path, career_record_length, 1, 1, team_ok);
}

result<team_stats> load_team_stats(const std::filesystem::path& rec_path) {
    // A save cut short is settled first. Should it not complete now, the
    // files read as they stand, and the next save says why.
    (void)finish_interrupted_save_before_reading(rec_path);
    auto image = load_team_stats_image(rec_path);
    if (!image) return error{cannot_read(career_file_kind, rec_path, image.message()), failure::read};
    auto stats = decode_team_stats(*image);
    if (!stats) return error{damaged(career_file_kind, rec_path, stats.message()), failure::damaged};
    return stats;
}

}  // namespace bail::records
