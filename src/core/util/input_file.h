// Opening a file to read it. Every reader of the game and the editor opens
// its files here, so that only regular files are ever read: a named pipe, a
// device, a socket or a folder where a file is expected is refused at once
// with a message naming it, instead of leaving the program waiting for a
// writer that never comes or reading without end. A symbolic link to a
// regular file is a regular file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/util/result.h"

namespace bail {

class input_file {
public:
    // Nothing when there is no such file (nor folder for it). Anything but a
    // regular file, and a file that cannot be opened for reading, is a
    // `failure::read` error. Opening never waits and needs no write access.
    static result<std::optional<input_file>> open_if_present(const std::filesystem::path& path);
    // The same, with a missing file a `failure::read` error as well.
    static result<input_file> open(const std::filesystem::path& path);

    input_file(input_file&& other) noexcept;
    input_file& operator=(input_file&& other) noexcept;
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    ~input_file();

    const std::filesystem::path& path() const { return path_; }
    // The size when it was opened.
    std::uintmax_t size() const { return size_; }

    // Up to `count` bytes from `offset`: fewer where the file ends. A file
    // that cannot hold them in memory is a read failure, never an abort.
    result<std::string> read(std::uintmax_t offset, std::uintmax_t count) const;

private:
    input_file(std::filesystem::path path, int fd, std::uintmax_t size)
        : path_(std::move(path)), fd_(fd), size_(size) {}

    std::filesystem::path path_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

// How a message names a file: by the name the person knows, without its
// folder ("world.grd"), once.
std::string shown_file_name(const std::filesystem::path& file);

// Refuses, as `input_file::open_if_present` would, a path that names
// anything but a regular file; nothing there, or a file that merely cannot
// be read, passes. Nothing is opened.
status refuse_if_not_regular(const std::filesystem::path& path);

// Why what `path` names, its links followed, is not a regular file ("it is a
// named pipe, not a regular file"); empty for a regular file, for nothing
// there and for a path that cannot be looked at. Nothing is opened.
std::string why_not_regular(const std::filesystem::path& path);

// At most the first `limit` bytes of the regular file at `path`, by the
// rules of `input_file::open`.
result<std::string> read_file_start(const std::filesystem::path& path, std::uintmax_t limit);

}  // namespace bail
