#include "core/records/match_end_save.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/book_update.h"
#include "core/records/career_files.h"
#include "core/records/career_stats.h"
#include "core/records/file_messages.h"
#include "core/records/records_book.h"
#include "core/util/atomic_file.h"
#include "core/util/code_page.h"
#include "core/util/input_file.h"

namespace bail::records {

namespace {

const char* const not_saved = "The match could not be saved. ";
const char* const unchanged = " The career statistics and the records book have not been changed.";

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

match_save_result refused(const std::string& why) { return {error{not_saved + why + unchanged}, {}}; }

std::string no_room(const char* kind, const std::filesystem::path& path, const std::string& why) {
    return std::string("The ") + kind + " " + path.filename().string() + " has no room for this match: " + why + ".";
}

}  // namespace

match_save_result save_finished_match(const std::filesystem::path& rec_path, const std::filesystem::path& ptr_path,
                                      const engine::match_state& finished) {
    // One save of this database at a time, and none on top of the leftovers
    // of an earlier one: a committed save is completed first.
    folder_lock lock(rec_path.parent_path());
    if (!lock.held()) return refused(sentence(lock.held().message()));
    const auto journal = save_journal_path(rec_path);
    if (status s = finish_saving_together(journal, {rec_path, ptr_path}); !s)
        return refused(sentence("An earlier save of this database could not be completed: " + s.message()));

    // What is no file to read (a named pipe, a device, a folder) is named as
    // such before anything asks whether it could be replaced.
    if (status s = refuse_if_not_regular(rec_path); !s) return refused(cannot_read(career_file_kind, rec_path, s.message()));
    if (status s = refuse_if_not_regular(ptr_path); !s) return refused(cannot_read(records_book_kind, ptr_path, s.message()));

    // A file its owner made read-only is not replaced (the teams and grounds
    // files are kept the same way), and neither file is when one of them
    // must stay.
    if (status s = check_replaceable(rec_path); !s) return refused(cannot_write(career_file_kind, rec_path, s.message()));
    if (status s = check_replaceable(ptr_path); !s) return refused(cannot_write(records_book_kind, ptr_path, s.message()));

    auto rec_image = load_team_stats_image(rec_path);
    if (!rec_image) return refused(cannot_read(career_file_kind, rec_path, rec_image.message()));
    auto stats = decode_team_stats(*rec_image);
    if (!stats) return refused(damaged(career_file_kind, rec_path, stats.message()));

    auto ptr_image = load_records_book_image(ptr_path);
    if (!ptr_image) return refused(cannot_read(records_book_kind, ptr_path, ptr_image.message()));
    auto book = decode_records_book(*ptr_image);
    if (!book) return refused(damaged(records_book_kind, ptr_path, book.message()));

    auto left_out = save_career_averages(*stats, finished);
    if (!left_out) return refused(left_out.message());
    if (status s = save_records(*book, finished); !s) return refused(s.message());

    if (status s = encode_team_stats(*stats, *rec_image); !s)
        return refused(no_room(career_file_kind, rec_path, s.message()));
    if (status s = encode_records_book(*book, *ptr_image); !s)
        return refused(no_room(records_book_kind, ptr_path, s.message()));

    // Moved, not copied: the records book alone is over a megabyte.
    std::vector<file_image> images;
    images.push_back({rec_path, rec_image->release()});
    images.push_back({ptr_path, ptr_image->release()});
    const joint_save written = save_files_together(journal, images);
    if (written.outcome) return {{}, std::move(*left_out)};
    // Withdrawn before its commit: nothing has changed, as with every refusal above.
    if (!written.committed) return refused(sentence(written.outcome.message()));
    return {error{sentence("The match has been recorded, but saving it could not be finished: " +
                           written.outcome.message()) +
                  " It will be finished the next time this database is opened."},
            std::move(*left_out)};
}

std::string left_out_notice(const std::vector<left_out_player>& left_out) {
    if (left_out.empty()) return {};
    using reason = left_out_player::reason;
    // One line a team, each team and its players in the order met.
    const auto lines = [&](reason why) {
        std::vector<std::pair<std::string, std::string>> teams;
        for (const left_out_player& p : left_out) {
            if (p.why != why) continue;
            auto it = std::find_if(teams.begin(), teams.end(), [&](const auto& t) { return t.first == p.team; });
            if (it == teams.end()) teams.emplace_back(p.team, p.player);
            else it->second += ", " + p.player;
        }
        std::string text;
        // A line break in a name must not start a line of its own.
        for (const auto& [team, players] : teams) text += "\n" + without_controls(team + ": " + players);
        return text;
    };
    const std::string full = lines(reason::team_full);
    const std::string too_long = lines(reason::name_too_long);
    const std::string saved = "The match has been saved, but not in the careers of these players";
    const std::string full_why =
        "the career statistics keep at most 20 players for a team, and their team has no place left for them";
    const std::string too_long_why =
        "their names do not fit their team's record in the career statistics, which has a fixed length";
    if (too_long.empty()) return saved + ": " + full_why + ".\n" + full;
    if (full.empty()) return saved + ": " + too_long_why + ".\n" + too_long;
    // Both: each reason over its own players.
    return saved + ".\n\n" + capitalised(full_why) + ":" + full + "\n\n" + capitalised(too_long_why) + ":" + too_long;
}

}  // namespace bail::records
