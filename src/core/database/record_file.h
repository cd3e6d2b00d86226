// Random-access record files: a file cut into records of one fixed length L,
// record n (from 1) at byte (n - 1) x L. No header anywhere. A record read
// past the end of the file reads as zeros and empty values; a write past the
// end extends the file; a record whose encoding is longer than L is refused
// before anything is written.
//
// Reading never needs write permission and never creates a file: a missing
// file reads as empty, and only a regular file is read (a named pipe or a
// device is refused). Files are changed whole, through `record_image`, which
// is saved by replacing the file in one step. A file is taken into memory
// only as far as its count covers, so that whatever follows (a damaged or
// padded file) is neither read nor written back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/database/field_codec.h"
#include "core/util/input_file.h"
#include "core/util/result.h"

namespace bail::db {

// Whether record n (from 1) begins before the end of a file of `size` bytes;
// a last record cut short by the end of the file counts as held.
inline bool holds_record(std::uintmax_t size, int record_length, int n) {
    return n >= 1 && static_cast<std::uintmax_t>(n - 1) * static_cast<std::uintmax_t>(record_length) < size;
}

// The records a file of `size` bytes holds, a last one cut short included.
inline int records_held(std::uintmax_t size, int record_length) {
    return static_cast<int>((size + static_cast<std::uintmax_t>(record_length) - 1) / record_length);
}

// Whether every byte of a record is zero. No record the programs write is
// (a text or a rating at least is there): such a record is what a count
// reaching past a file's real records finds, the hole of a sparse or padded
// file, and no writer stores one.
template <class Bytes>
bool is_blank_record(const Bytes& record) {
    return std::all_of(std::begin(record), std::end(record), [](auto c) { return c == 0; });
}

class record_image;

// A record file opened for reading only.
class record_file {
public:
    // A missing file (or one in a missing folder) opens as an empty file and
    // is not created. A file that exists but cannot be opened for reading is
    // a read failure.
    // `kind` names the file in the message of a damaged record ("the teams
    // file world.team is damaged: record 3 ...").
    static result<record_file> open(const std::filesystem::path& path, int record_length,
                                    std::string kind = "file");

    record_file(record_file&&) = default;
    record_file& operator=(record_file&&) = default;

    // The record's L bytes, zero-filled where the file ends.
    result<bytes> read_bytes(int n);

    // Records 1 to `records` in memory, as far as the file holds them (a
    // last one cut short stays short); nothing after them is read.
    result<record_image> read_image(int records);

    // The first of records `first` to `last` that is blank (all its bytes
    // zero, `is_blank_record`), or 0 when there is none. Read a block of
    // records at a time, and nothing after the first blank one; a record past
    // the end of the file, or the zero-filled rest of one cut short, reads as
    // zeros.
    result<int> first_blank_record(int first, int last);

    template <class T>
    result<T> read(int n) {
        auto raw = read_bytes(n);
        if (!raw) return raw.err();
        auto value = decode<T>(*raw);
        if (!value) return damaged(n, value.message());
        return value;
    }

    const std::filesystem::path& path() const { return path_; }
    int record_length() const { return length_; }
    std::uintmax_t size() const { return size_; }
    bool holds(int n) const { return holds_record(size_, length_, n); }

private:
    record_file(std::filesystem::path path, int length, std::string kind, std::optional<input_file> file)
        : path_(std::move(path)),
          kind_(std::move(kind)),
          length_(length),
          size_(file ? file->size() : 0),
          file_(std::move(file)) {}
    error damaged(int n, const std::string& why) const;

    std::filesystem::path path_;
    std::string kind_;
    int length_;
    std::uintmax_t size_;
    std::optional<input_file> file_;  // none for a missing file
};

// How many bytes the record files of this program have read from the disk so
// far, for tests: a reading of a few records must read no more than those.
std::uint64_t record_bytes_read();

// A whole record file held in memory, for files that are read whole, changed
// and written back whole (career statistics, records book, and the teams and
// grounds files when the editor changes them). Same addressing and the same
// rules as `record_file`.
class record_image {
public:
    explicit record_image(int record_length) : length_(record_length) {}
    // An image holding exactly these bytes, as a file of this content would
    // load (a last record cut short stays short).
    static record_image of_bytes(int record_length, std::string contents);

    // Records 1 to `records` of the file (`record_file::read_image`). A
    // missing file is an empty image; nothing is created.
    static result<record_image> load(const std::filesystem::path& path, int record_length, int records);

    template <class T>
    result<T> read(int n) const {
        auto value = decode<T>(record_bytes(n));
        if (!value) return error{"record " + std::to_string(n) + " " + value.message(), failure::damaged};
        return value;
    }
    template <class T>
    status write(int n, const T& value) {
        return write_bytes(n, encode(value));
    }
    status write_bytes(int n, const bytes& record);

    // Replaces the file at `path` with the image in one step, so that a
    // failure leaves the file as it was. An existing file that cannot be
    // opened for writing is refused before anything is written. Failures
    // are write failures.
    status save(const std::filesystem::path& path) const;

    int record_length() const { return length_; }
    int record_count() const { return static_cast<int>(data_.size() / length_); }
    bool holds(int n) const { return holds_record(data_.size(), length_, n); }
    const std::string& contents() const { return data_; }
    // Hands the bytes over (to be saved) and leaves the image empty.
    std::string release() { return std::move(data_); }

private:
    bytes record_bytes(int n) const;  // zero-filled where the image ends
    int length_;
    std::string data_;
};

}  // namespace bail::db
