#include "core/database/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/util/atomic_file.h"

namespace bail::db {
namespace {

namespace fs = std::filesystem;

error bad_record_number(const fs::path& path, int n) {
    return error{"record " + std::to_string(n) + " of " + path.filename().string() +
                 " does not exist (records are numbered from 1)"};
}

error cannot_read(const fs::path& path, const std::string& why) {
    return error{"cannot read " + path.string() + ": " + why, failure::read};
}

// The size of the file at `path`, or nothing when there is no such file
// (nor folder for it). Never creates anything.
result<std::optional<std::uintmax_t>> file_size_if_any(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return std::optional<std::uintmax_t>{};
    if (ec) return cannot_read(path, ec.message());
    if (fs::is_directory(st)) return cannot_read(path, "it is a folder");
    const auto size = fs::file_size(path, ec);
    if (ec) return cannot_read(path, ec.message());
    return std::optional<std::uintmax_t>{size};
}

}  // namespace

result<record_file> record_file::open(const fs::path& path, int record_length) {
    if (record_length <= 0) return error{"bad record length for " + path.string()};
    auto size = file_size_if_any(path);
    if (!size) return size.err();
    std::ifstream stream;
    if (size->has_value()) {
        stream.open(path, std::ios::binary);
        if (!stream) return cannot_read(path, std::strerror(errno));
    }
    return record_file(path, record_length, size->value_or(0), std::move(stream));
}

error record_file::damaged(int n, const std::string& why) const {
    return error{path_.filename().string() + " is damaged: record " + std::to_string(n) + ": " + why,
                 failure::damaged};
}

result<bytes> record_file::read_bytes(int n) {
    if (n < 1) return bad_record_number(path_, n);
    bytes record(static_cast<std::size_t>(length_), 0);
    if (!stream_.is_open() || !holds(n)) return record;
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(n - 1) * length_);
    if (stream_) {
        stream_.read(reinterpret_cast<char*>(record.data()), length_);
        // A short read at the end of the file leaves the rest zero.
    }
    stream_.clear();
    return record;
}

result<record_image> record_image::load(const fs::path& path, int record_length) {
    record_image image(record_length);
    auto size = file_size_if_any(path);
    if (!size) return size.err();
    if (!size->has_value()) return image;
    std::ifstream in(path, std::ios::binary);
    if (!in) return cannot_read(path, std::strerror(errno));
    image.data_.resize(static_cast<std::size_t>(**size));
    in.read(image.data_.data(), static_cast<std::streamsize>(**size));
    if (static_cast<std::uintmax_t>(in.gcount()) != **size) return cannot_read(path, "the file ended early");
    return image;
}

bytes record_image::record_bytes(int n) const {
    bytes record(static_cast<std::size_t>(length_), 0);
    if (n < 1) return record;
    auto start = static_cast<std::size_t>(n - 1) * length_;
    if (start < data_.size()) {
        auto count = std::min(data_.size() - start, static_cast<std::size_t>(length_));
        std::memcpy(record.data(), data_.data() + start, count);
    }
    return record;
}

status record_image::write_bytes(int n, const bytes& record) {
    if (n < 1) return error{"record " + std::to_string(n) + " does not exist (records are numbered from 1)"};
    if (record.size() > static_cast<std::size_t>(length_))
        return error{"record " + std::to_string(n) + " is too long (" + std::to_string(record.size()) +
                     " bytes, at most " + std::to_string(length_) + ")"};
    auto start = static_cast<std::size_t>(n - 1) * length_;
    if (data_.size() < start + length_) data_.resize(start + length_, '\0');
    std::memset(data_.data() + start, 0, length_);
    if (!record.empty()) std::memcpy(data_.data() + start, record.data(), record.size());
    return {};
}

status record_image::save(const fs::path& path) const {
    if (status s = check_replaceable(path); !s)
        return error{"cannot write " + path.string() + ": " + s.message(), failure::write};
    if (status s = save_file_atomically(path, data_); !s) return error{s.message(), failure::write};
    return {};
}

}  // namespace bail::db
