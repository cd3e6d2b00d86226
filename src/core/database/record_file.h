// Random-access record files: a file cut into records of one fixed length L,
// record n (from 1) at byte (n - 1) x L. No header anywhere. A record read
// past the end of the file reads as zeros and empty values; a write past the
// end extends the file; a record whose encoding is longer than L is refused
// before anything is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <utility>

#include "core/database/field_codec.h"
#include "core/util/result.h"

namespace bail::db {

class record_file {
public:
    // Opens the file for reading and writing, creating it empty when missing.
    static result<record_file> open(const std::filesystem::path& path, int record_length);

    record_file(record_file&&) = default;
    record_file& operator=(record_file&&) = default;

    // The record's L bytes, zero-filled where the file ends.
    result<bytes> read_bytes(int n);
    status write_bytes(int n, const bytes& record);

    template <class T>
    result<T> read(int n) {
        auto raw = read_bytes(n);
        if (!raw) return raw.err();
        auto value = decode<T>(*raw);
        if (!value) return damaged(n, value.message());
        return value;
    }

    template <class T>
    status write(int n, const T& value) {
        return write_bytes(n, encode(value));
    }

    const std::filesystem::path& path() const { return path_; }
    int record_length() const { return length_; }

private:
    record_file(std::filesystem::path path, int length, std::fstream stream)
        : path_(std::move(path)), length_(length), stream_(std::move(stream)) {}
    error damaged(int n, const std::string& why) const;

    std::filesystem::path path_;
    int length_;
    std::fstream stream_;
};

// A whole record file held in memory, for files that are read whole, changed
// and written back whole (career statistics, records book). Same addressing
// and the same rules as `record_file`.
class record_image {
public:
    explicit record_image(int record_length) : length_(record_length) {}

    // A missing file is an empty image.
    static result<record_image> load(const std::filesystem::path& path, int record_length);

    template <class T>
    result<T> read(int n) const {
        auto value = decode<T>(record_bytes(n));
        if (!value) return error{"record " + std::to_string(n) + ": " + value.message()};
        return value;
    }
    template <class T>
    status write(int n, const T& value) {
        return write_bytes(n, encode(value));
    }
    status write_bytes(int n, const bytes& record);

    int record_length() const { return length_; }
    int record_count() const { return static_cast<int>(data_.size() / length_); }
    const std::string& contents() const { return data_; }
    // Hands the bytes over (to be saved) and leaves the image empty.
    std::string release() { return std::move(data_); }

private:
    bytes record_bytes(int n) const;  // zero-filled where the image ends
    int length_;
    std::string data_;
};

}  // namespace bail::db
