// The match-end saving: one finished match added to the career statistics
// and to the records book, whole or not at all. Both files are read and
// checked, both updates are made and both new images encoded in memory;
// then both files are replaced as one step (career_files.h), which holds
// across a kill or a power cut. A damaged file, a record that would not fit
// or a failed write before the commit leaves both files as they were, and
// the message says why. A newcomer to a team whose career slots are all
// taken, or whose name does not fit the team's record, does not stop the
// match from being saved: only his career is not kept, and the result names
// him and why.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/engine/match_saver.h"
#include "core/engine/match_state.h"
#include "core/records/career_update.h"
#include "core/util/result.h"

namespace bail::records {

struct match_save_result {
    // A failure is the text of the "Error" message box. It begins "The match
    // could not be saved" only when neither file changed; a save that was
    // committed but not completed says so, and is completed at the next open.
    status outcome;
    // Players of the match for whom the career statistics had no room left;
    // always empty when the match was not saved.
    std::vector<left_out_player> left_out;

    bool ok() const { return outcome.ok(); }
    const std::string& message() const { return outcome.message(); }
};

// Adds the finished match to the career statistics file at rec_path and to
// the records book at ptr_path. A missing or empty file is a new file.
match_save_result save_finished_match(const std::filesystem::path& rec_path, const std::filesystem::path& ptr_path,
                                      const engine::match_state& finished);

// The information for the person about the players left out of the careers,
// by team and with the reason; empty when there are none.
std::string left_out_notice(const std::vector<left_out_player>& left_out);

// The engine's match-end saving, for the database whose career statistics
// file and records book are at these paths.
class match_end_saver : public engine::match_saver {
public:
    match_end_saver(std::filesystem::path rec_path, std::filesystem::path ptr_path)
        : rec_path_(std::move(rec_path)), ptr_path_(std::move(ptr_path)) {}

    engine::save_outcome save_match(const engine::match_state& finished) override {
        match_save_result r = save_finished_match(rec_path_, ptr_path_, finished);
        return {std::move(r.outcome), left_out_notice(r.left_out)};
    }

private:
    std::filesystem::path rec_path_;
    std::filesystem::path ptr_path_;
};

}  // namespace bail::records
