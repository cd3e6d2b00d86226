/*
 * Implements the reading of fixed-length records and the in-memory image that files are changed
 * through. `record_file` wraps an optional input file and reads record n at byte (n - 1) × L. Each
 * of its disk reads adds to one process-wide byte counter that `record_bytes_read` reports.
 * `record_image` keeps the bytes in a string, and `load` reaches it through `record_file::open`
 * and `read_image`. Changes go through `write_bytes`, which pads with zeros, and are written back
 * by `save` in one step.
 */
#include "core/database/record_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "core/util/atomic_file.h"

namespace bail::db {
namespace {

namespace fs = std::filesystem;

// Shared by every record file; relaxed ordering suffices because only the running total is read,
// never other data through it.
std::atomic<std::uint64_t> bytes_read{0};

void count_read(const std::string& got) { bytes_read.fetch_add(got.size(), std::memory_order_relaxed); }

error bad_record_number(const fs::path& path, int n) {
    return error{"record " + std::to_string(n) + " of " + path.filename().string() +
                 " does not exist (records are numbered from 1)"};
}

}  // namespace

result<record_file> record_file::open(const fs::path& path, int record_length, std::string kind) {
    if (record_length <= 0) return error{"bad record length for " + path.string()};
    auto file = input_file::open_if_present(path);
    if (!file) return file.err();
    return record_file(path, record_length, std::move(kind), std::move(*file));
}

error record_file::damaged(int n, const std::string& why) const {
    return error{"the " + kind_ + " " + shown_file_name(path_) + " is damaged: record " + std::to_string(n) + " " + why,
                 failure::damaged};
}

result<bytes> record_file::read_bytes(int n) {
    // Record 0 or below would give a negative offset, so it is an error rather than a zero record.
    if (n < 1) return bad_record_number(path_, n);
    bytes record(static_cast<std::size_t>(length_), 0);
    // A missing file or a record wholly past the end yields L zero bytes without touching the
    // disk.
    if (!file_ || !holds(n)) return record;
    // Widened before multiplying so a large n cannot overflow int; with L = 125 and n = 3 this
    // reads bytes 250 to 374.
    auto got = file_->read(static_cast<std::uintmax_t>(n - 1) * static_cast<std::uintmax_t>(length_),
                           static_cast<std::uintmax_t>(length_));
    if (!got) return got.err();
    count_read(*got);
    // A short read at the end of the file leaves the rest zero.
    std::memcpy(record.data(), got->data(), got->size());
    return record;
}

result<record_image> record_file::read_image(int records) {
    if (!file_ || records < 1) return record_image(length_);
    auto contents = file_->read(0, static_cast<std::uintmax_t>(records) * static_cast<std::uintmax_t>(length_));
    if (!contents) return contents.err();
    count_read(*contents);
    return record_image::of_bytes(length_, std::move(*contents));
}

result<int> record_file::first_blank_record(int first, int last) {
    // Clamped to 1 because record 0 does not exist.
    first = std::max(first, 1);
    // A few large reads, whatever the count claims.
    constexpr int block_records = 64;
    const auto length = static_cast<std::size_t>(length_);
    // Walks the range in blocks; first = 2, last = 100 reads records 2–65, then 66–100.
    for (int n = first; n <= last; n += block_records) {
        const int records = std::min(block_records, last - n + 1);
        std::string block;
        if (file_) {
            auto got = file_->read(static_cast<std::uintmax_t>(n - 1) * length,
                                   static_cast<std::uintmax_t>(records) * length);
            if (!got) return got.err();
            count_read(*got);
            block = std::move(*got);
        }
        for (int r = 0; r < records; ++r) {
            // Clamping keeps substr in range past a short read: the view comes back empty or
            // short, and an empty view counts as blank, so records past the file's end are found
            // as blank.
            const std::size_t start = std::min(static_cast<std::size_t>(r) * length, block.size());
            if (is_blank_record(std::string_view(block).substr(start, length))) return n + r;
        }
    }
    // Also the result when first is greater than last.
    return 0;
}

std::uint64_t record_bytes_read() { return bytes_read.load(std::memory_order_relaxed); }

record_image record_image::of_bytes(int record_length, std::string contents) {
    record_image image(record_length);
    image.data_ = std::move(contents);
    return image;
}

result<record_image> record_image::load(const fs::path& path, int record_length, int records) {
    auto file = record_file::open(path, record_length);
    if (!file) return file.err();
    return file->read_image(records);
}

bytes record_image::record_bytes(int n) const {
    bytes record(static_cast<std::size_t>(length_), 0);
    if (n < 1) return record;
    auto start = static_cast<std::size_t>(n - 1) * length_;
    // A record wholly past the image's end stays all zeros.
    if (start < data_.size()) {
        auto count = std::min(data_.size() - start, static_cast<std::size_t>(length_));
        std::memcpy(record.data(), data_.data() + start, count);
    }
    return record;
}

status record_image::write_bytes(int n, const bytes& record) {
    if (n < 1) return error{"record " + std::to_string(n) + " does not exist (records are numbered from 1)"};
    // The check comes before `data_` is touched, so a refused record leaves the image unchanged.
    if (record.size() > static_cast<std::size_t>(length_))
        return error{"record " + std::to_string(n) + " is too long (" + std::to_string(record.size()) +
                     " bytes, at most " + std::to_string(length_) + ")"};
    auto start = static_cast<std::size_t>(n - 1) * length_;
    // Writing record 5 into an image of 2 records leaves records 3 and 4 as zeros, which read as
    // blank.
    if (data_.size() < start + length_) data_.resize(start + length_, '\0');
    // Clears the whole slot so a shorter encoding leaves none of the record's old bytes behind.
    std::memset(data_.data() + start, 0, length_);
    if (!record.empty()) std::memcpy(data_.data() + start, record.data(), record.size());
    return {};
}

status record_image::save(const fs::path& path) const {
    // Checked first so an existing file that cannot be written is refused before anything is
    // saved.
    if (status s = check_replaceable(path); !s)
        return error{"cannot write " + path.filename().string() + ": " + s.message(), failure::write};
    if (status s = save_file_atomically(path, data_); !s) return error{s.message(), failure::write};
    return {};
}

}  // namespace bail::db
