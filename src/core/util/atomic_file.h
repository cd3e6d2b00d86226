// Whole-file saves that never leave a half-written file behind: the bytes go
// to the temporary file "<target>.tmp" beside the target, are flushed, and
// the temporary file is renamed over the target. A target that is a symbolic link is replaced
// where the link points (the link stays), and a replaced file keeps its
// permissions. Only a regular file is ever replaced: a target that is a
// named pipe, a device or a folder, its links followed, is refused with a
// message naming it, and nothing is written. So is a file that may not be
// written (no write permission bit, or none for this user): a read-only file
// stays as it is, for the superuser too.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/result.h"

namespace bail {

status save_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Whether a save may replace the file at `path` (a missing one it may). A
// save replaces a file by renaming over it, which needs only the folder's
// permission; a file that its owner made read-only must stay as it is all
// the same. Read-only is read from the permission bits (no one may write),
// so that it holds for the superuser too, who may open any file for
// writing. The error holds only the system's reason ("Permission denied").
status check_replaceable(const std::filesystem::path& path);

// Makes a write past the file-size limit (`ulimit -f`) fail as an ordinary
// error (EFBIG) instead of the signal that would end the program, so that
// the save says the file could not be written and leaves nothing behind.
// Each program calls it first thing in main.
void ignore_file_size_signal();

// --- Several files replaced as one step -------------------------------------
//
// All the files change or none does, even when the process is killed or the
// power fails part-way. The save writes and flushes a temporary file
// "<target>.new" beside each target, then a journal naming every target with
// the size and checksum of its new bytes. The journal names the targets
// relative to its own folder, so that a save cut short is still finished
// after the folder has been moved or renamed. Once the journal is complete on the
// disk the save is committed: the temporary files are renamed over their
// targets and the journal is removed. Whoever next opens the files calls
// `finish_saving_together` first, which completes a committed save and
// removes the leftovers of one that was not.

struct file_image {
    std::filesystem::path target;
    std::string bytes;
};

struct joint_save {
    status outcome;
    // The failure came after the commit: at least one target already holds
    // its new bytes, or the journal could not be withdrawn; the next
    // `finish_saving_together` completes the save.
    bool committed = false;
};

joint_save save_files_together(const std::filesystem::path& journal, const std::vector<file_image>& files);

// Completes or clears what an interrupted save with this journal and these
// targets left behind. With no journal and no leftovers nothing is touched
// (a read-only folder is fine). An error when a committed save cannot be
// completed now (its journal stays for the next try).
status finish_saving_together(const std::filesystem::path& journal,
                              const std::vector<std::filesystem::path>& targets);

// The checksum a journal records of each file's new bytes, and of its own
// text on its last line, so that nothing cut short or changed reads as whole.
std::uint64_t journal_checksum(std::string_view bytes);

// The journal as a text, for checking its reading against its writing: the
// files a complete journal names, each with the size and checksum of its new
// bytes; nothing for a text that is not a complete journal.
struct save_journal_entry {
    std::filesystem::path target;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    bool operator==(const save_journal_entry&) const = default;
};
std::optional<std::vector<save_journal_entry>> parse_save_journal(std::string_view text);
std::string save_journal_text(const std::vector<save_journal_entry>& entries);

// --- Several files replaced together, without a journal ---------------------
//
// For files that no reader finishes after a cut (makedb's NAME.team and
// NAME.grd, which it writes anew when run again): all of them are replaced,
// or, on any failure, none is and the error names the file that failed by
// its name ("cannot write world.grd: No space left on device"). Every
// target is refused first, nothing written, as `save_file_atomically`
// refuses it (not a regular file, read-only). A process killed part-way may
// leave some files replaced; see the definition for the steps.
status save_files_as_one(const std::vector<file_image>& files);

// Keeps other processes' saves and finishes of the files in `folder` out
// while it lives (an advisory lock on the folder; a folder that cannot be
// locked is used without one). The lock is waited for a few seconds at most:
// a program stopped mid-save must not freeze this one. When it is still
// held after that, `held()` is the error to report, and the holder of this
// object must change nothing.
class folder_lock {
public:
    explicit folder_lock(const std::filesystem::path& folder);
    // The same, but the wait also ends as soon as `keep_waiting()`, asked
    // each time the lock is found held, says false; `held()` is then the
    // error it would be after the whole wait.
    folder_lock(const std::filesystem::path& folder, const std::function<bool()>& keep_waiting);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

    // Empty when the files may be changed; otherwise "another program is
    // saving the database in <folder>".
    const status& held() const { return held_; }

private:
    int fd_ = -1;
    status held_;
};

// The file a save of `target` replaces: the end of its chain of symbolic
// links, or `target` itself.
std::filesystem::path link_target(const std::filesystem::path& target);

// --- Test hook ----------------------------------------------------------------

enum class save_step {
    write_temporary,  // before each temporary file is written
    flush_temporary,  // before each temporary file is flushed to the disk
    write_journal,
    flush_journal,
    rename,  // before each temporary file is renamed over its target
    remove_journal,
};

// When set, called before each step of a save with the file the step is
// about; a returned error is taken as that step's failure.
using write_fault_hook = status (*)(save_step step, const std::filesystem::path& file);
void set_write_fault_hook(write_fault_hook hook);

// How long a `folder_lock` waits for another program's lock (five seconds
// unless a test shortens it).
inline constexpr std::chrono::milliseconds default_folder_lock_wait{5000};
void set_folder_lock_wait(std::chrono::milliseconds wait);

// How many `folder_lock`s this program has asked for so far, so that a test
// can tell that a reader never asks (and so never waits).
std::uint64_t folder_lock_requests();

}  // namespace bail
