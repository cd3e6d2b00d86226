// The match-end saving: one finished match added to the career statistics
// and to the records book, whole or not at all. Both files are read and
// checked, both updates are made and both new images encoded in memory;
// only then is each file replaced through a temporary file in its folder,
// every temporary file written before the first rename. A damaged file, a
// full team, a record that would not fit or a failed write leaves both
// files as they were, and the message says why.
#pragma once

#include <filesystem>

#include "core/engine/match_saver.h"
#include "core/engine/match_state.h"
#include "core/util/result.h"

namespace bail::records {

// Adds the finished match to the career statistics file at rec_path, then to
// the records book at ptr_path. A missing or empty file is a new file. On
// failure the message is the text of the "Error" message box, beginning
// "The match could not be saved.".
status save_finished_match(const std::filesystem::path& rec_path, const std::filesystem::path& ptr_path,
                           const engine::match_state& finished);

// The engine's match-end saving, for the database whose career statistics
// file and records book are at these paths.
class match_end_saver : public engine::match_saver {
public:
    match_end_saver(std::filesystem::path rec_path, std::filesystem::path ptr_path)
        : rec_path_(std::move(rec_path)), ptr_path_(std::move(ptr_path)) {}

    status save_match(const engine::match_state& finished) override {
        return save_finished_match(rec_path_, ptr_path_, finished);
    }

private:
    std::filesystem::path rec_path_;
    std::filesystem::path ptr_path_;
};

}  // namespace bail::records
