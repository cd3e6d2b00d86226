/*
 * Opens files for reading only when they are regular files, checking the type by path before
 * opening and on the opened descriptor after it. An input_file owns one descriptor, closed by its
 * destructor; moves hand it over and leave -1 behind. The size is fixed when the file is opened,
 * and read takes bytes at any offset with pread, so reads never depend on one another. The free
 * functions reuse the same type check without opening, or open and read a file's start in one
 * call.
 */
#include "core/util/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace bail {
namespace {

namespace fs = std::filesystem;

error cannot_read(const fs::path& path, const std::string& why) {
    // Every failure here is of kind failure::read and names the file without its folder.
    return error{"cannot read " + shown_file_name(path) + ": " + why, failure::read};
}

// Why a file of this type is not read; empty for a regular file.
std::string not_regular(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

// ENOTDIR means a part of the path is not a folder, so the file cannot be there either; both count
// as no file.
bool is_missing(int err) { return err == ENOENT || err == ENOTDIR; }

}  // namespace

std::string shown_file_name(const fs::path& file) {
    const fs::path name = file.filename();
    // A path whose filename is empty, such as one ending in a separator, is shown whole.
    return name.empty() ? file.string() : name.string();
}

result<std::optional<input_file>> input_file::open_if_present(const fs::path& path) {
    // The type is looked at before the file is opened, so that a device is
    // never opened at all; and again on what was opened, in case the name
    // changed hands in between. Opening without waiting keeps a named pipe
    // put there meanwhile from holding the program.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // A missing file is an empty optional, not an error; open alone turns it into one.
        if (is_missing(errno)) return std::optional<input_file>{};
        return cannot_read(path, std::strerror(errno));
    }
    if (std::string why = not_regular(st.st_mode); !why.empty()) return cannot_read(path, why);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (is_missing(errno)) return std::optional<input_file>{};
        return cannot_read(path, std::strerror(errno));
    }
    if (::fstat(fd, &st) != 0) {
        // The message is taken before close, which may overwrite errno.
        const std::string why = std::strerror(errno);
        ::close(fd);
        return cannot_read(path, why);
    }
    if (std::string why = not_regular(st.st_mode); !why.empty()) {
        ::close(fd);
        return cannot_read(path, why);
    }
    // The size is the one fstat gave for the opened file; bytes added later are not read.
    return std::optional<input_file>{input_file(path, fd, static_cast<std::uintmax_t>(st.st_size))};
}

result<input_file> input_file::open(const fs::path& path) {
    auto file = open_if_present(path);
    // A failure is passed up as it is, with its own message.
    if (!file) return file.err();
    if (!file->has_value()) return cannot_read(path, "there is no such file");
    return std::move(**file);
}

input_file::input_file(input_file&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

input_file& input_file::operator=(input_file&& other) noexcept {
    if (this != &other) {
        // The descriptor held before the move is closed, or it would be lost.
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

input_file::~input_file() {
    if (fd_ >= 0) ::close(fd_);
}

result<std::string> input_file::read(std::uintmax_t offset, std::uintmax_t count) const {
    // An offset at or past the end, and any read of an empty file, gives an empty string rather
    // than an error.
    if (offset >= size_) return std::string{};
    // With size 100, offset 90 and count 50, wanted is 10.
    const std::uintmax_t wanted = std::min(count, size_ - offset);
    std::string bytes;
    try {
        // The buffer is made at full size first, so a request too large for memory becomes a read
        // error here.
        bytes.resize(static_cast<std::size_t>(wanted));
    } catch (const std::bad_alloc&) {
        return cannot_read(path_, "it is too large to be read");
    } catch (const std::length_error&) {
        return cannot_read(path_, "it is too large to be read");
    }
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
        // A read broken by a signal is simply tried again at the same place.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return cannot_read(path_, std::strerror(errno));
        if (n == 0) break;  // the file was cut short since it was opened
        got += static_cast<std::size_t>(n);
    }
    // Keeps only the bytes actually read when the file came up short.
    bytes.resize(got);
    return bytes;
}

std::string why_not_regular(const fs::path& path) {
    struct stat st {};
    // A path that cannot be looked at gives an empty reason, so refuse_if_not_regular lets it
    // pass.
    if (::stat(path.c_str(), &st) != 0) return {};
    return not_regular(st.st_mode);
}

status refuse_if_not_regular(const fs::path& path) {
    if (std::string why = why_not_regular(path); !why.empty()) return cannot_read(path, why);
    return {};
}

result<std::string> read_file_start(const fs::path& path, std::uintmax_t limit) {
    auto file = input_file::open(path);
    if (!file) return file.err();
    // The file is closed when it goes out of scope on return.
    return file->read(0, limit);
}

}  // namespace bail
