#include "core/util/atomic_file.h"

#include <unistd.h>  // fsync: a save must be on the disk before the rename

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace bail {
namespace {

write_fault_hook fault_hook = nullptr;

std::filesystem::path temporary_for(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    auto name = target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + ".tmp";
    return target.parent_path() / name;
}

status write_temporary(const std::filesystem::path& temporary, std::string_view bytes) {
    if (fault_hook) {
        if (status s = fault_hook(temporary); !s.ok()) return s;
    }
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return error{"cannot create " + temporary.string() + ": " + std::strerror(errno)};
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    int saved_errno = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return error{"cannot write " + temporary.string() + ": " + std::strerror(saved_errno)};
    }
    return {};
}

void remove_all(const std::vector<std::filesystem::path>& paths) {
    std::error_code ignored;
    for (const auto& p : paths) std::filesystem::remove(p, ignored);
}

}  // namespace

void set_write_fault_hook(write_fault_hook hook) { fault_hook = hook; }

status save_file_atomically(const std::filesystem::path& target, std::string_view bytes) {
    return save_files_atomically({file_image{target, std::string(bytes)}});
}

status save_files_atomically(const std::vector<file_image>& files) {
    std::vector<std::filesystem::path> temporaries;
    for (const auto& f : files) {
        auto temporary = temporary_for(f.target);
        if (status s = write_temporary(temporary, f.bytes); !s.ok()) {
            remove_all(temporaries);
            return s;
        }
        temporaries.push_back(temporary);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(temporaries[i], files[i].target, ec);
        if (ec) {
            remove_all({temporaries.begin() + static_cast<long>(i), temporaries.end()});
            return error{"cannot replace " + files[i].target.string() + ": " + ec.message()};
        }
    }
    return {};
}

}  // namespace bail
