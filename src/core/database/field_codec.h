// The byte encoding of records: fields one after another in declaration
// order, little-endian, no gaps. A record type describes its fields once, in
// a `visit_fields(Record&, Visitor&)` function found by argument-dependent
// lookup; the same description serves encoding and decoding.
//
//   16-bit integer, boolean (true = -1)   2 bytes
//   32-bit integer, 32-bit float          4 bytes
//   text                                  16-bit length, then single-byte characters
//   tagged value                          16-bit type code (0 empty, 2 integer,
//                                         5 double, 8 text), then the value
//   std::array                            its elements in order
//   nested record                         its fields in place
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/util/result.h"

namespace bail::db {

// A tagged value: empty, 16-bit integer, double or text. The variant's index
// order is fixed; `tag_code` maps it to the type code on file.
using tagged_value = std::variant<std::monostate, std::int16_t, double, std::string>;

enum class tag_code : std::int16_t { empty = 0, integer = 2, real = 5, text = 8 };

// An empty tagged value counts as 0 in arithmetic.
double tagged_number(const tagged_value& v);

using bytes = std::vector<std::uint8_t>;

class encoder {
public:
    void operator()(const std::int16_t& v) { put_le(static_cast<std::uint16_t>(v), 2); }
    void operator()(const bool& v) { (*this)(static_cast<std::int16_t>(v ? -1 : 0)); }
    void operator()(const std::int32_t& v) { put_le(static_cast<std::uint32_t>(v), 4); }
    void operator()(const float& v);
    void operator()(const std::string& v);
    void operator()(const tagged_value& v);

    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a) (*this)(e);
    }
    template <class R>
        requires std::is_class_v<R>
    void operator()(const R& r) {
        visit_fields(const_cast<R&>(r), *this);  // visiting only reads here
    }

    const bytes& data() const { return out_; }
    bytes take() { return std::move(out_); }

private:
    void put_le(std::uint64_t v, int n);
    bytes out_;
};

// What is wrong with a record that does not decode.
enum class decode_fault {
    none,
    field_past_end,  // its fields take more bytes than the record has
    text_past_end,   // a text's length reaches past the end of the record
    unknown_type,    // a tagged value of no type the files use
};

// Reads fields from one record. Never reads outside the record: a text that
// runs past its end, an unknown type code or a negative length marks the
// record as damaged and the remaining fields read as zero and empty.
// `problem()` then says in words what is wrong, as what the record holds
// ("holds a text of 300 characters, which runs past its end"), so that it
// reads after the name of the record ("record 5 holds ..."); a reader that
// knows what the record is for may say it better from `fault()`.
class decoder {
public:
    explicit decoder(std::span<const std::uint8_t> record) : in_(record) {}

    void operator()(std::int16_t& v) { v = static_cast<std::int16_t>(get_le(2)); }
    void operator()(bool& v) { v = get_le(2) != 0; }
    void operator()(std::int32_t& v) { v = static_cast<std::int32_t>(get_le(4)); }
    void operator()(float& v);
    void operator()(std::string& v);
    void operator()(tagged_value& v);

    template <class T, std::size_t N>
    void operator()(std::array<T, N>& a) {
        for (T& e : a) (*this)(e);
    }
    template <class R>
        requires std::is_class_v<R>
    void operator()(R& r) {
        visit_fields(r, *this);
    }

    bool damaged() const { return fault_ != decode_fault::none; }
    decode_fault fault() const { return fault_; }
    const std::string& problem() const { return problem_; }
    std::size_t position() const { return pos_; }

private:
    std::uint64_t get_le(int n);
    void fail(decode_fault fault, std::string why);
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    decode_fault fault_ = decode_fault::none;
    std::string problem_;
};

template <class T>
bytes encode(const T& value) {
    encoder e;
    e(value);
    return e.take();
}

// Decodes one record's bytes (shorter input reads as if zero-padded). The
// error is the decoder's `problem()`.
template <class T>
result<T> decode(std::span<const std::uint8_t> record) {
    T value{};
    decoder d(record);
    d(value);
    if (d.damaged()) return error{d.problem()};
    return value;
}

}  // namespace bail::db
