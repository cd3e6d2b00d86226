// The two career files of a database, NAME.rec and NAME.ptr, change together:
// the match-end save replaces both as one step, with the journal NAME.journal
// beside them while it runs. The save settles what an interrupted save left
// behind before it reads them. A reader settles it only when a save left its
// journal, and waits for that save at most once: each file is replaced whole
// by a rename, so the files as they stand are whole, and otherwise the
// reader neither locks the folder nor waits for another program that holds
// it.
#pragma once

#include <filesystem>

#include "core/util/result.h"

namespace bail::records {

// NAME.journal beside NAME.rec.
std::filesystem::path save_journal_path(const std::filesystem::path& rec_path);

// Completes a save of these two files that was committed but cut short (a
// kill, a power cut, a failed rename), or removes the leftovers of one that
// never committed; does nothing (and writes nothing) when there are none.
// An error when a committed save cannot be completed now; its journal then
// stays for the next open.
status finish_interrupted_save(const std::filesystem::path& rec_path, const std::filesystem::path& ptr_path);

// What a reader of one of the two files (NAME.rec or NAME.ptr) does first:
// with no journal of its database, nothing at all (no lock is asked for);
// with one, the interrupted save is finished as above, under the folder's
// lock and its bounded wait. While it waits it looks at the journal again
// and again, and stops waiting as soon as the journal is gone or another
// (the save it met has finished). When the lock cannot be had (another
// program still holds it, or the folder is read-only) the reader reads the
// files as they stand: each is whole, old or new, and the next save
// finishes the journal. A wait that ends without the lock is made once for
// each journal in a run of the program: every later reader of that database
// that finds the same journal asks for the lock once, without waiting, and
// reads the files as they stand when it is still held, until the journal is
// gone or has changed.
status finish_interrupted_save_before_reading(const std::filesystem::path& rec_or_ptr_path);

// --- Test hook ----------------------------------------------------------------

// When set, called each time a waiting reader looks at the journal again.
using journal_look_hook = void (*)(const std::filesystem::path& journal);
void set_journal_look_hook(journal_look_hook hook);

}  // namespace bail::records
