#include "core/records/career_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "core/util/atomic_file.h"
#include "core/util/input_file.h"

namespace bail::records {

namespace {

namespace fs = std::filesystem;

// One journal as a reader found it: the same file with the same bytes is the
// same interrupted save; a save that finished and a new one that began leave
// another file, or other bytes.
struct journal_seen {
    std::uint64_t device = 0, inode = 0, size = 0, modified_ns = 0, checksum = 0;
    bool operator==(const journal_seen&) const = default;
};

// Nothing when there is no journal. Looking never waits: only a regular
// file's bytes are read, and a journal is small.
std::optional<journal_seen> look_at(const fs::path& journal) {
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::nullopt : std::optional<journal_seen>(journal_seen{});
    journal_seen seen{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint64_t>(st.st_size),
                      static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1'000'000'000u +
                          static_cast<std::uint64_t>(st.st_mtim.tv_nsec),
                      0};
    if (S_ISREG(st.st_mode))
        if (auto bytes = read_file_start(journal, std::uintmax_t{1} << 16)) seen.checksum = journal_checksum(*bytes);
    return seen;
}

// The journals this program's readers have already waited for in vain, by
// database (its career file's path): a reader that finds the same one
// again reads the files as they stand at once. An entry goes when its
// journal does.
std::mutex waited_mutex;
std::map<fs::path, journal_seen> waited_in_vain;
journal_look_hook look_hook = nullptr;

fs::path database_key(const fs::path& rec_path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(rec_path, ec);
    return (ec ? rec_path : absolute).lexically_normal();
}

bool already_waited_for(const fs::path& key, const journal_seen& seen) {
    std::lock_guard guard(waited_mutex);
    const auto it = waited_in_vain.find(key);
    return it != waited_in_vain.end() && it->second == seen;
}

void remember_wait(const fs::path& key, const journal_seen& seen) {
    std::lock_guard guard(waited_mutex);
    waited_in_vain[key] = seen;
}

void forget_wait(const fs::path& key) {
    std::lock_guard guard(waited_mutex);
    waited_in_vain.erase(key);
}

}  // namespace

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
    const auto journal = save_journal_path(rec);
    const fs::path key = database_key(rec);
    // Whatever else a save leaves behind is nothing a reader sees: its
    // temporary files before the journal is written, which the next save
    // clears (and which may belong to a save running now).
    const std::optional<journal_seen> seen = look_at(journal);
    if (!seen) {
        forget_wait(key);
        return {};
    }

    // A journal already waited for in vain: the lock is asked for once,
    // without waiting, so that the save is still finished once its holder
    // has let go. Otherwise the wait ends early when the journal goes (the
    // save it belongs to has finished: the files are whole and new) or
    // changes (a later save).
    const bool waited_before = already_waited_for(key, *seen);
    bool save_moved_on = false;
    folder_lock lock(rec.parent_path(), [&] {
        if (waited_before) return false;
        if (look_hook) look_hook(journal);
        save_moved_on = look_at(journal) != seen;
        return !save_moved_on;
    });
    if (save_moved_on) return {};
    if (!lock.held()) {
        remember_wait(key, *seen);
        return lock.held();
    }
    status finished = finish_saving_together(journal, {rec, ptr});
    if (finished) forget_wait(key);
    return finished;
}

void set_journal_look_hook(journal_look_hook hook) { look_hook = hook; }

}  // namespace bail::records
