#include "core/records/career_files.h"

#include <system_error>

#include "core/util/atomic_file.h"

namespace bail::records {

std::filesystem::path save_journal_path(const std::filesystem::path& rec_path) {
    return std::filesystem::path(rec_path).replace_extension(".journal");
}

status finish_interrupted_save(const std::filesystem::path& rec_path, const std::filesystem::path& ptr_path) {
    folder_lock lock(rec_path.parent_path());
    if (!lock.held()) return lock.held();
    return finish_saving_together(save_journal_path(rec_path), {rec_path, ptr_path});
}

status finish_interrupted_save_before_reading(const std::filesystem::path& rec_or_ptr_path) {
    const auto rec = std::filesystem::path(rec_or_ptr_path).replace_extension(".rec");
    const auto ptr = std::filesystem::path(rec_or_ptr_path).replace_extension(".ptr");
    // Whatever else a save leaves behind is nothing a reader sees: its
    // temporary files before the journal is written, which the next save
    // clears (and which may belong to a save running now).
    std::error_code ec;
    if (std::filesystem::symlink_status(save_journal_path(rec), ec).type() == std::filesystem::file_type::not_found)
        return {};
    return finish_interrupted_save(rec, ptr);
}

}  // namespace bail::records
