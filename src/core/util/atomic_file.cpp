#include "core/util/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "core/util/input_file.h"

namespace bail {
namespace {

namespace fs = std::filesystem;

write_fault_hook fault_hook = nullptr;
std::chrono::milliseconds lock_wait = default_folder_lock_wait;
std::uint64_t lock_requests = 0;

status step(save_step s, const fs::path& file) { return fault_hook ? fault_hook(s, file) : status{}; }

std::string system_reason() { return std::strerror(errno); }

// --- Plain file operations -------------------------------------------------

// Removes what an earlier save left at `file`, the name a save writes its
// new bytes under (a killed save's temporary file, or a link put there).
// What cannot be removed, a folder above all, is named as what stands in
// the way of writing `named` ("default.team.tmp is in the way, and it is a
// folder"): the system's own reason would seem to be about `named`.
status clear_the_way(const fs::path& file, const fs::path& named) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    const int why = errno;
    struct stat st {};
    const bool folder = why == EISDIR || (::lstat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    const std::string reason =
        folder ? "it is a folder" : "it cannot be removed (" + std::string(std::strerror(why)) + ")";
    if (shown_file_name(file) == shown_file_name(named)) return error{reason};
    return error{shown_file_name(file) + " is in the way, and " + reason};
}

// Writes `bytes` to a new file at `file` (anything already there is removed
// first, a link included, so nothing is written through it) and flushes it
// to the disk. The file takes the permissions of `mode_from` when that
// exists. A failure removes what was written and says that `named` (the file
// the bytes are for) could not be written; a test hook's failure stands for
// the system's reason.
status write_flushed(const fs::path& file, const fs::path& named, std::string_view bytes, const fs::path& mode_from,
                     save_step write_step = save_step::write_temporary,
                     save_step flush_step = save_step::flush_temporary) {
    auto cannot_write = [&](const std::string& why) -> status {
        return error{"cannot write " + shown_file_name(named) + ": " + why};
    };
    if (status s = step(write_step, file); !s) return cannot_write(s.message());
    if (status s = clear_the_way(file, named); !s) return cannot_write(s.message());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return cannot_write(system_reason());
    struct stat target_stat {};
    if (::stat(mode_from.c_str(), &target_stat) == 0) (void)::fchmod(fd, target_stat.st_mode & 07777);

    auto fail = [&](const std::string& why) -> status {
        ::close(fd);
        ::unlink(file.c_str());
        return cannot_write(why);
    };
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;  // nothing written, yet no error given
        if (n <= 0) return fail(system_reason());
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (status s = step(flush_step, file); !s) return fail(s.message());
    if (::fsync(fd) != 0) return fail(system_reason());
    if (::close(fd) != 0) {
        ::unlink(file.c_str());
        return cannot_write(system_reason());
    }
    return {};
}

// Makes the folder's entries (renames, new and removed files) durable. Some
// file systems cannot flush a folder; they order their entries themselves.
void flush_folder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

void flush_folders_of(const std::vector<fs::path>& files) {
    std::set<fs::path> folders;
    for (const auto& f : files) folders.insert(f.parent_path());
    for (const auto& folder : folders) flush_folder(folder);
}

void remove_quietly(const fs::path& file) { ::unlink(file.c_str()); }

bool read_whole(const fs::path& file, std::string& out, std::size_t limit) {
    auto bytes = read_file_start(file, static_cast<std::uintmax_t>(limit) + 1);
    if (!bytes || bytes->size() > limit) return false;
    out = std::move(*bytes);
    return true;
}

// Only regular files are read or replaced by a finish: a named pipe or a
// device where the journal, a new copy or a target is expected is left as
// it is, and named in the error.
status only_regular(const std::vector<fs::path>& files) {
    for (const auto& f : files)
        if (status s = refuse_if_not_regular(f); !s) return s;
    return {};
}

// A save replaces only a regular file (or makes a missing one): renaming
// over a named pipe, a device or a link to one would put the bytes in
// place of the node, and a folder cannot be replaced at all. `resolved` is
// the end of `target`'s links. Nothing is written when this refuses.
status refuse_unless_replaceable_kind(const fs::path& target, const fs::path& resolved) {
    if (std::string why = why_not_regular(resolved); !why.empty())
        return error{"cannot save " + shown_file_name(target) + ": " + why, failure::write};
    return {};
}

// A file its owner made read-only (or that this user may not write) is not
// replaced either, though the rename needs only the folder's permission:
// the superuser, whom the permission bits do not stop, is refused too.
status refuse_unless_writable(const fs::path& target, const fs::path& resolved) {
    if (status s = check_replaceable(resolved); !s)
        return error{"cannot save " + shown_file_name(target) + ": " + s.message(), failure::write};
    return {};
}

bool exists_no_follow(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0;
}

// --- The journal -------------------------------------------------------------

const std::string journal_heading = "bailgame joint save 1\n";

struct journal_entry {
    // The file replaced, as its saver named it, relative to the journal's
    // folder, so that a database folder moved or renamed after a cut keeps
    // a journal that still names its files. Journals written before this
    // named the file absolutely, with its links followed.
    fs::path target;
    std::uint64_t size = 0;
    std::uint64_t sum = 0;
};

fs::path absolute_normal(const fs::path& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

// How the journal names `target`: relative to the journal's own folder (a
// plain file name for the files beside it).
fs::path journal_name(const fs::path& journal, const fs::path& target) {
    const fs::path relative = absolute_normal(target).lexically_relative(absolute_normal(journal).parent_path());
    return relative.empty() ? absolute_normal(target) : relative;
}

// Whether the journal's entry names this target of the save being finished.
bool names_target(const journal_entry& e, const fs::path& journal, const fs::path& target,
                  const fs::path& resolved_target) {
    if (e.target.is_absolute()) return e.target == resolved_target;
    return e.target == journal_name(journal, target);
}

fs::path temporary_of(const fs::path& resolved_target) {
    fs::path t = resolved_target;
    t += ".new";
    return t;
}

// heading, the count, one line per file ("<size> <checksum> <path length>
// <path>"), then "end <checksum of all before>": a journal cut short anywhere
// does not read as complete.
std::string journal_text(const std::vector<journal_entry>& entries) {
    std::string text = journal_heading + std::to_string(entries.size()) + "\n";
    for (const auto& e : entries) {
        const std::string path = e.target.string();
        text += std::to_string(e.size) + " " + std::to_string(e.sum) + " " + std::to_string(path.size()) + " " + path +
                "\n";
    }
    text += "end " + std::to_string(journal_checksum(text)) + "\n";
    return text;
}

bool read_number(std::string_view text, std::size_t& at, char after, std::uint64_t& out) {
    std::size_t start = at;
    out = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        if (at - start >= 20) return false;
        out = out * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
    }
    if (at == start || at >= text.size() || text[at] != after) return false;
    ++at;
    return true;
}

// The entries of a complete journal; false for anything else.
bool parse_journal(std::string_view text, std::vector<journal_entry>& entries) {
    const std::size_t end_line = text.rfind("end ");
    if (end_line == std::string_view::npos || !text.starts_with(journal_heading)) return false;
    std::size_t at = end_line + 4;
    std::uint64_t sum = 0;
    if (!read_number(text, at, '\n', sum) || at != text.size() || sum != journal_checksum(text.substr(0, end_line)))
        return false;
    at = journal_heading.size();
    std::uint64_t count = 0;
    if (!read_number(text, at, '\n', count) || count > 64) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        journal_entry e;
        std::uint64_t length = 0;
        if (!read_number(text, at, ' ', e.size) || !read_number(text, at, ' ', e.sum) ||
            !read_number(text, at, ' ', length) || length > end_line - at)
            return false;
        e.target = fs::path(std::string(text.substr(at, length)));
        at += length;
        if (at >= end_line || text[at] != '\n') return false;
        ++at;
        entries.push_back(std::move(e));
    }
    return at == end_line;
}

void remove_leftovers(const fs::path& journal, const std::vector<fs::path>& resolved) {
    for (const auto& r : resolved) remove_quietly(temporary_of(r));
    remove_quietly(journal);
}

}  // namespace

void set_write_fault_hook(write_fault_hook hook) { fault_hook = hook; }

std::uint64_t journal_checksum(std::string_view bytes) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ bytes.size();
    const auto mix = [&h](std::uint64_t w) {
        h ^= w * 0xBF58476D1CE4E5B9ULL;
        h = (h << 31 | h >> 33) * 0x94D049BB133111EBULL;
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        mix(w);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    mix(tail);
    return h ^ (h >> 29);
}

status check_replaceable(const fs::path& path) {
    if (status s = refuse_if_not_regular(path); !s) return s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? status{} : status{error{system_reason()}};
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return error{std::strerror(EACCES)};
    // And whether this user may write it (a file of another user's, or on a
    // read-only disk): opened for writing without blocking (a pipe put there
    // meanwhile must not hold the program) and closed at once; nothing is
    // written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? status{} : status{error{system_reason()}};
    ::close(fd);
    return {};
}

void ignore_file_size_signal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    (void)::sigaction(SIGXFSZ, &ignore, nullptr);
}

fs::path link_target(const fs::path& target) {
    std::error_code ec;
    fs::path p = fs::absolute(target, ec);
    if (ec) p = target;
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    // One spelling for one file, whichever way the caller named it.
    fs::path folder = fs::weakly_canonical(p.parent_path(), ec);
    return ec ? p.lexically_normal() : folder / p.filename();
}

status save_file_atomically(const fs::path& target, std::string_view bytes) {
    const fs::path resolved = link_target(target);
    // One fixed temporary name, "<target>.tmp": whatever a killed save left
    // there is replaced by the next one instead of piling up. The folder's
    // lock keeps two programs saving the same file out of each other's
    // temporary file.
    folder_lock lock(resolved.parent_path());
    if (!lock.held())
        return error{"cannot save " + shown_file_name(target) + ": " + lock.held().message(), failure::write};
    if (status s = refuse_unless_replaceable_kind(target, resolved); !s) return s;
    if (status s = refuse_unless_writable(target, resolved); !s) return s;
    fs::path temporary = resolved;
    temporary += ".tmp";
    if (status s = write_flushed(temporary, target, bytes, resolved); !s) return s;
    status renamed = step(save_step::rename, temporary);
    if (renamed && ::rename(temporary.c_str(), resolved.c_str()) != 0)
        renamed = error{"cannot replace " + shown_file_name(target) + ": " + system_reason()};
    if (!renamed) remove_quietly(temporary);
    return renamed;
}

// Two phases, with no journal (nothing finishes these files after a cut):
//
// 1. Every new file is written and flushed under its temporary name
//    "<target>.tmp", as a single save does. A failure here (a link into a
//    folder that is not there, a folder that may not be written, a full
//    disk) removes the temporary files written so far; nothing is replaced.
// 2. The targets are replaced one by one, each old file first kept under
//    "<target>.old" (a second name for the same file, so the target is never
//    missing; where the file system has no such names it is renamed aside).
//    When a rename fails, the targets replaced before it get their kept
//    files back, so the files are again as they were. Once all are in place
//    the kept files go.
//
// Renames in one folder hardly fail once the temporary files are written,
// so phase 2 almost never puts anything back. A process killed between two
// renames leaves some files new and some old, and the ".old" and ".tmp"
// files behind: the next save of the files clears them away.
status save_files_as_one(const std::vector<file_image>& files) {
    std::vector<fs::path> resolved;
    for (const auto& f : files) resolved.push_back(link_target(f.target));
    auto beside = [&](std::size_t i, const char* suffix) {
        fs::path p = resolved[i];
        p += suffix;
        return p;
    };
    // Each folder's lock once, in one order, as the single save takes it.
    std::vector<std::unique_ptr<folder_lock>> locks;
    std::set<fs::path> locked;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!locked.insert(resolved[i].parent_path()).second) continue;
        locks.push_back(std::make_unique<folder_lock>(resolved[i].parent_path()));
        if (!locks.back()->held())
            return error{"cannot save " + shown_file_name(files[i].target) + ": " + locks.back()->held().message(),
                         failure::write};
    }
    // Every target checked before anything is written.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (status s = refuse_unless_replaceable_kind(files[i].target, resolved[i]); !s) return s;
        if (status s = refuse_unless_writable(files[i].target, resolved[i]); !s) return s;
    }

    // 1. The new files, whole on the disk under their temporary names.
    std::vector<fs::path> temporaries, kept;
    for (std::size_t i = 0; i < files.size(); ++i) {
        temporaries.push_back(beside(i, ".tmp"));
        kept.push_back(beside(i, ".old"));
    }
    auto remove_temporaries = [&](std::size_t from) {
        for (std::size_t j = from; j < temporaries.size(); ++j) remove_quietly(temporaries[j]);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (status s = write_flushed(temporaries[i], files[i].target, files[i].bytes, resolved[i]); !s) {
            remove_temporaries(0);
            return error{s.message(), failure::write};
        }
    }

    // 2. The renames, each old file kept until all are in place.
    std::vector<bool> had_old(files.size(), false);
    // Puts targets 0 .. count - 1 back as they were; a file that cannot be
    // put back stays kept under its ".old" name, and the error says so.
    auto put_back = [&](std::size_t count, std::string why) -> status {
        for (std::size_t j = count; j-- > 0;) {
            if (!had_old[j]) {
                remove_quietly(resolved[j]);
            } else if (::rename(kept[j].c_str(), resolved[j].c_str()) == 0) {
                // Gone, or a second name of a target never replaced (a
                // rename between two names of one file leaves both).
                remove_quietly(kept[j]);
            } else {
                why += "; the earlier " + shown_file_name(files[j].target) + " is kept as " +
                       shown_file_name(kept[j]);
            }
        }
        return error{std::move(why), failure::write};
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = shown_file_name(files[i].target);
        had_old[i] = exists_no_follow(resolved[i]);
        if (had_old[i]) {
            status cleared = clear_the_way(kept[i], files[i].target);
            if (cleared && ::link(resolved[i].c_str(), kept[i].c_str()) != 0 &&
                ::rename(resolved[i].c_str(), kept[i].c_str()) != 0)
                cleared = error{system_reason()};
            if (!cleared) {
                remove_temporaries(i);
                return put_back(i, "cannot save " + name + ": " + cleared.message());
            }
        }
        status renamed = step(save_step::rename, resolved[i]);
        if (renamed && ::rename(temporaries[i].c_str(), resolved[i].c_str()) != 0)
            renamed = error{system_reason()};
        if (!renamed) {
            remove_temporaries(i);
            // This target as it was: a kept file renamed aside goes back too.
            return put_back(i + 1, "cannot replace " + name + ": " + renamed.message());
        }
    }
    flush_folders_of(resolved);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (had_old[i]) remove_quietly(kept[i]);
    return {};
}

joint_save save_files_together(const fs::path& journal, const std::vector<file_image>& files) {
    std::vector<fs::path> resolved;
    std::vector<fs::path> temporaries;
    std::vector<journal_entry> entries;
    for (const auto& f : files) {
        resolved.push_back(link_target(f.target));
        temporaries.push_back(temporary_of(resolved.back()));
        entries.push_back({journal_name(journal, f.target), f.bytes.size(), journal_checksum(f.bytes)});
    }
    auto withdraw = [&](status why) -> joint_save {
        remove_leftovers(journal, resolved);
        return {std::move(why), false};
    };
    // Checked before anything is written: a refused target leaves no
    // temporary file, nor a journal, behind.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (status s = refuse_unless_replaceable_kind(files[i].target, resolved[i]); !s) return {s, false};

    // 1. Every new file whole on the disk, under its temporary name, then
    // the journal. Once the journal and the folders' entries are on the disk
    // the save is committed (a temporary file whose entry did not make it is
    // found missing by the finish, which then withdraws the save).
    for (std::size_t i = 0; i < files.size(); ++i)
        if (status s = write_flushed(temporaries[i], files[i].target, files[i].bytes, resolved[i]); !s) return withdraw(s);
    if (status s = write_flushed(journal, journal, journal_text(entries), fs::path(), save_step::write_journal,
                                 save_step::flush_journal);
        !s)
        return withdraw(s);
    std::vector<fs::path> written = temporaries;
    written.push_back(journal);
    flush_folders_of(written);

    // 2. The renames. Until the first one nothing has changed, and a failure
    // can still withdraw the whole save.
    for (std::size_t i = 0; i < files.size(); ++i) {
        status renamed = step(save_step::rename, resolved[i]);
        if (renamed && ::rename(temporaries[i].c_str(), resolved[i].c_str()) != 0)
            renamed = error{"cannot replace " + shown_file_name(files[i].target) + ": " + system_reason()};
        if (renamed) continue;
        if (i == 0) {
            remove_leftovers(journal, resolved);
            if (!exists_no_follow(journal)) return {renamed, false};
        }
        return {renamed, true};
    }
    flush_folders_of(resolved);

    // 3. Done: the journal goes. Should it stay, the next finish finds every
    // file already replaced and only removes it.
    if (step(save_step::remove_journal, journal)) remove_quietly(journal);
    return {};
}

status finish_saving_together(const fs::path& journal, const std::vector<fs::path>& targets) {
    std::vector<fs::path> resolved;
    for (const auto& t : targets) resolved.push_back(link_target(t));

    std::vector<fs::path> temporaries;
    for (const auto& r : resolved) temporaries.push_back(temporary_of(r));
    if (!exists_no_follow(journal)) {
        // At most the temporary files of a save that never committed.
        if (status s = only_regular(temporaries); !s) return s;
        for (const auto& t : temporaries)
            if (exists_no_follow(t)) remove_quietly(t);
        return {};
    }
    std::vector<fs::path> to_read = temporaries;
    to_read.push_back(journal);
    to_read.insert(to_read.end(), resolved.begin(), resolved.end());
    if (status s = only_regular(to_read); !s) return s;
    std::string text;
    std::vector<journal_entry> entries;
    bool complete = read_whole(journal, text, 1 << 16) && parse_journal(text, entries) &&
                    entries.size() == resolved.size();
    for (std::size_t i = 0; complete && i < entries.size(); ++i)
        complete = names_target(entries[i], journal, targets[i], resolved[i]);
    if (!complete) {
        remove_leftovers(journal, resolved);
        return {};
    }

    // Each file must be either waiting, whole, under its temporary name, or
    // already in place; only then is anything renamed.
    auto holds_new_bytes = [&](const fs::path& file, std::size_t i) {
        std::string bytes;
        return read_whole(file, bytes, entries[i].size) && bytes.size() == entries[i].size &&
               journal_checksum(bytes) == entries[i].sum;
    };
    std::vector<bool> waiting(entries.size(), false);
    bool any_in_place = false, any_lost = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        waiting[i] = exists_no_follow(temporary_of(resolved[i])) && holds_new_bytes(temporary_of(resolved[i]), i);
        if (waiting[i]) continue;
        if (holds_new_bytes(resolved[i], i)) any_in_place = true;
        else any_lost = true;
    }
    if (any_lost) {
        // A new copy that never reached the disk whole (a power cut before
        // the flush). With nothing replaced yet the save is withdrawn.
        remove_leftovers(journal, resolved);
        if (!any_in_place) return {};
        return error{"an interrupted save of " + shown_file_name(targets.front()) + " left a damaged copy behind"};
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!waiting[i]) continue;
        const fs::path temporary = temporary_of(resolved[i]);
        status renamed = step(save_step::rename, resolved[i]);
        if (renamed && ::rename(temporary.c_str(), resolved[i].c_str()) != 0)
            renamed = error{"cannot replace " + shown_file_name(targets[i]) + ": " + system_reason()};
        if (!renamed) return renamed;
    }
    flush_folders_of(resolved);
    if (status s = step(save_step::remove_journal, journal); !s) return s;
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
        return error{"cannot remove " + shown_file_name(journal) + ": " + system_reason()};
    return {};
}

std::optional<std::vector<save_journal_entry>> parse_save_journal(std::string_view text) {
    std::vector<journal_entry> entries;
    if (!parse_journal(text, entries)) return std::nullopt;
    std::vector<save_journal_entry> out;
    for (auto& e : entries) out.push_back({std::move(e.target), e.size, e.sum});
    return out;
}

std::string save_journal_text(const std::vector<save_journal_entry>& entries) {
    std::vector<journal_entry> in;
    for (const auto& e : entries) in.push_back({e.target, e.size, e.checksum});
    return journal_text(in);
}

void set_folder_lock_wait(std::chrono::milliseconds wait) { lock_wait = wait; }

std::uint64_t folder_lock_requests() { return lock_requests; }

folder_lock::folder_lock(const fs::path& folder) : folder_lock(folder, std::function<bool()>{}) {}

folder_lock::folder_lock(const fs::path& folder, const std::function<bool()>& keep_waiting) {
    ++lock_requests;
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    // Asked for without blocking, again and again until the wait is over.
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return;  // no locks on this file system
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline || (keep_waiting && !keep_waiting())) {
            ::close(fd_);
            fd_ = -1;
            const fs::path named = folder.empty() ? fs::path(".") : folder;
            held_ = error{"another program is saving the database in " + named.string(), failure::write};
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - now,
                                                                                 std::chrono::milliseconds(20)));
    }
}

folder_lock::~folder_lock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace bail
