// A file that cannot be written while the guard lives. Its write permission
// bits are removed; where the tests run as root, whom permission bits do not
// stop, the file is also made immutable where the file system allows it.
// `made()` tells whether writing to it now really fails.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace bail::testing {

class unwritable_file {
public:
    explicit unwritable_file(std::filesystem::path path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (::geteuid() != 0) {
            made_ = true;
        } else {
            immutable_ = set_immutable(true);
            made_ = immutable_;
        }
    }
    ~unwritable_file() {
        if (immutable_) set_immutable(false);
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
    }
    unwritable_file(const unwritable_file&) = delete;
    unwritable_file& operator=(const unwritable_file&) = delete;

    bool made() const { return made_; }

private:
    bool set_immutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::filesystem::path path_;
    bool made_ = false;
    bool immutable_ = false;
};

}  // namespace bail::testing
