// The two career files of a database, NAME.rec and NAME.ptr, change together:
// the match-end save replaces both as one step, with the journal NAME.journal
// beside them while it runs. Whoever opens them, to read or to save, first
// settles what an interrupted save left behind.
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

// The same for the database of one of its two files (NAME.rec or NAME.ptr),
// for the readers that open only one of them.
status finish_interrupted_save_of(const std::filesystem::path& rec_or_ptr_path);

}  // namespace bail::records
