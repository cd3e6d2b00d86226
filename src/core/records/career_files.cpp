#include "core/records/career_files.h"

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

status finish_interrupted_save_of(const std::filesystem::path& rec_or_ptr_path) {
    const auto rec = std::filesystem::path(rec_or_ptr_path).replace_extension(".rec");
    const auto ptr = std::filesystem::path(rec_or_ptr_path).replace_extension(".ptr");
    return finish_interrupted_save(rec, ptr);
}

}  // namespace bail::records
