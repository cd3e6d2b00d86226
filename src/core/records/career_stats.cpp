#include "core/records/career_stats.h"

#include <algorithm>
#include <limits>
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

result<team_stats> decode_team_stats(const db::record_image& image) {
    team_stats stats;
    if (image.contents().empty()) return stats;

    auto teams = detail::read_team_count(image, 1);
    if (!teams) return teams.err();
    const int n = *teams;
    // Checked before anything is built for the teams it claims.
    if (n > 0 && !image.holds(n + 1))
        return error{"the count of teams (record 1) is " + std::to_string(n) + ", but the file holds only " +
                     std::to_string(std::max(db::records_held(image.contents().size(), image.record_length()) - 1, 0)) +
                     " teams"};

    stats.teams.reserve(static_cast<std::size_t>(n));
    for (int t = 1; t <= n; ++t) {
        auto team = detail::read_complete<team_stats_rec>(image, t + 1, "team " + std::to_string(t));
        if (!team) return team.err();
        if (team->player_count < 0 || team->player_count > career_player_slots)
            return error{"team " + std::to_string(t) + " (record " + std::to_string(t + 1) +
                         ") counts " + std::to_string(team->player_count) +
                         " players; a team has room for 0 to 20"};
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
    auto file = db::record_file::open(rec_path, career_record_length);
    if (!file) return file.err();
    auto head = file->read_image(1);
    if (!head) return head.err();
    // A count that cannot be read leaves record 1 alone, for the decoder to
    // say what is wrong with it.
    auto teams = detail::read_team_count(*head, 1);
    if (!teams) return head;
    return file->read_image(*teams + 1);
}

result<team_stats> load_team_stats(const std::filesystem::path& rec_path) {
    // A save cut short is settled first. Should it not complete now, the
    // files read as they stand, and the next save says why.
    (void)finish_interrupted_save_of(rec_path);
    auto image = load_team_stats_image(rec_path);
    if (!image) return error{cannot_read(career_file_kind, rec_path, image.message()), failure::read};
    auto stats = decode_team_stats(*image);
    if (!stats) return error{damaged(career_file_kind, rec_path, stats.message()), failure::damaged};
    return stats;
}

}  // namespace bail::records
