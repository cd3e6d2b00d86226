#include "core/records/match_end_save.h"

#include <string>
#include <vector>

#include "core/records/book_update.h"
#include "core/records/career_stats.h"
#include "core/records/career_update.h"
#include "core/records/file_messages.h"
#include "core/records/records_book.h"
#include "core/util/atomic_file.h"

namespace bail::records {

namespace {

const char* const not_saved = "The match could not be saved. ";
const char* const unchanged = " The career statistics and the records book have not been changed.";

error refused(const std::string& why) { return error{not_saved + why + unchanged}; }

std::string no_room(const char* kind, const std::filesystem::path& path, const std::string& why) {
    return std::string("The ") + kind + " " + path.filename().string() + " has no room for this match: " + why + ".";
}

}  // namespace

status save_finished_match(const std::filesystem::path& rec_path, const std::filesystem::path& ptr_path,
                           const engine::match_state& finished) {
    auto rec_image = db::record_image::load(rec_path, career_record_length);
    if (!rec_image) return refused(cannot_read(career_file_kind, rec_path, rec_image.message()));
    auto stats = decode_team_stats(*rec_image);
    if (!stats) return refused(damaged(career_file_kind, rec_path, stats.message()));

    auto ptr_image = db::record_image::load(ptr_path, book_record_length);
    if (!ptr_image) return refused(cannot_read(records_book_kind, ptr_path, ptr_image.message()));
    auto book = decode_records_book(*ptr_image);
    if (!book) return refused(damaged(records_book_kind, ptr_path, book.message()));

    if (status s = save_career_averages(*stats, finished); !s) return refused(s.message());
    if (status s = save_records(*book, finished); !s) return refused(s.message());

    if (status s = encode_team_stats(*stats, *rec_image); !s)
        return refused(no_room(career_file_kind, rec_path, s.message()));
    if (status s = encode_records_book(*book, *ptr_image); !s)
        return refused(no_room(records_book_kind, ptr_path, s.message()));

    // Moved, not copied: the records book alone is over a megabyte.
    std::vector<file_image> images;
    images.push_back({rec_path, rec_image->release()});
    images.push_back({ptr_path, ptr_image->release()});
    status written = save_files_atomically(images);
    if (!written)
        return error{"The match could not be saved: " + written.message() +
                     (written.message().ends_with(".") ? "" : ".")};
    return {};
}

}  // namespace bail::records
