#include "core/database/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace bail::db {
namespace {

error bad_record_number(const std::filesystem::path& path, int n) {
    return error{"record " + std::to_string(n) + " of " + path.filename().string() +
                 " does not exist (records are numbered from 1)"};
}

error too_long(const std::filesystem::path& path, int n, std::size_t size, int length) {
    return error{"record " + std::to_string(n) + " of " + path.filename().string() + " is too long (" +
                 std::to_string(size) + " bytes, at most " + std::to_string(length) + ")"};
}

}  // namespace

result<record_file> record_file::open(const std::filesystem::path& path, int record_length) {
    if (record_length <= 0) return error{"bad record length for " + path.string()};
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::ofstream create(path, std::ios::binary);
        if (!create) return error{"cannot create " + path.string() + ": " + std::strerror(errno)};
    }
    std::fstream stream(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream) return error{"cannot open " + path.string() + ": " + std::strerror(errno)};
    return record_file(path, record_length, std::move(stream));
}

error record_file::damaged(int n, const std::string& why) const {
    return error{path_.filename().string() + " is damaged: record " + std::to_string(n) + ": " + why};
}

result<bytes> record_file::read_bytes(int n) {
    if (n < 1) return bad_record_number(path_, n);
    bytes record(static_cast<std::size_t>(length_), 0);
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(n - 1) * length_);
    if (stream_) {
        stream_.read(reinterpret_cast<char*>(record.data()), length_);
        // A short read at the end of the file leaves the rest zero.
    }
    stream_.clear();
    return record;
}

status record_file::write_bytes(int n, const bytes& record) {
    if (n < 1) return bad_record_number(path_, n);
    if (record.size() > static_cast<std::size_t>(length_)) return too_long(path_, n, record.size(), length_);
    bytes padded(record);
    padded.resize(static_cast<std::size_t>(length_), 0);
    stream_.clear();
    stream_.seekp(static_cast<std::streamoff>(n - 1) * length_);
    stream_.write(reinterpret_cast<const char*>(padded.data()), length_);
    stream_.flush();
    if (!stream_) return error{"cannot write record " + std::to_string(n) + " of " + path_.string()};
    return {};
}

result<record_image> record_image::load(const std::filesystem::path& path, int record_length) {
    record_image image(record_length);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return image;
    std::ifstream in(path, std::ios::binary);
    if (!in) return error{"cannot open " + path.string() + ": " + std::strerror(errno)};
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return error{"cannot read " + path.string() + ": " + ec.message()};
    image.data_.resize(static_cast<std::size_t>(size));
    in.read(image.data_.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return error{"cannot read " + path.string()};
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

}  // namespace bail::db
