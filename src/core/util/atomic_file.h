// Whole-file saves that never leave a half-written file behind: the bytes go
// to a temporary file in the same folder, are flushed, and the temporary file
// is renamed over the target.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/util/result.h"

namespace bail {

status save_file_atomically(const std::filesystem::path& target, std::string_view bytes);

// Several files replaced together: every temporary file is written and
// flushed before the first rename, so a failure while writing leaves all the
// targets as they were.
struct file_image {
    std::filesystem::path target;
    std::string bytes;
};
status save_files_atomically(const std::vector<file_image>& files);

// Test hook: when set, called before each temporary file is written; a
// returned error is taken as a failed write.
using write_fault_hook = status (*)(const std::filesystem::path& temporary);
void set_write_fault_hook(write_fault_hook hook);

}  // namespace bail
