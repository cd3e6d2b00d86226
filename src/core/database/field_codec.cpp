/*
 * Encodes and decodes record fields as little-endian bytes: numbers in a given byte width, float
 * and double as their raw bit patterns, texts as a two-byte length followed by the bytes, and
 * tagged values as a two-byte type code followed by the value. The decoder keeps the first fault
 * and its message, then moves to the end of its input. Every later read therefore yields zero or
 * empty, and a caller can check damaged() once after reading a whole record.
 */
#include "core/database/field_codec.h"

namespace bail::db {

// Text and empty values count as 0, and an integer widens to double.
double tagged_number(const tagged_value& v) {
    if (auto i = std::get_if<std::int16_t>(&v)) return *i;
    if (auto d = std::get_if<double>(&v)) return *d;
    return 0;
}

void encoder::put_le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void encoder::operator()(const float& v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    put_le(bits, 4);
}

void encoder::operator()(const std::string& v) {
    put_le(v.size(), 2);  // texts longer than 65535 bytes never fit a record
    out_.insert(out_.end(), v.begin(), v.end());
}

void encoder::operator()(const tagged_value& v) {
    // The cases follow the variant's alternatives in order: 0 empty, 1 int16, 2 double, 3 string.
    switch (v.index()) {
    case 0: (*this)(static_cast<std::int16_t>(tag_code::empty)); break;
    case 1:
        (*this)(static_cast<std::int16_t>(tag_code::integer));
        (*this)(std::get<std::int16_t>(v));
        break;
    case 2: {
        (*this)(static_cast<std::int16_t>(tag_code::real));
        std::uint64_t bits;
        double d = std::get<double>(v);
        std::memcpy(&bits, &d, 8);
        put_le(bits, 8);
        break;
    }
    case 3:
        (*this)(static_cast<std::int16_t>(tag_code::text));
        (*this)(std::get<std::string>(v));
        break;
    }
}

void decoder::fail(decode_fault fault, std::string why) {
    // Only the first fault is kept, so the message names the earliest problem.
    if (fault_ == decode_fault::none) {
        fault_ = fault;
        problem_ = std::move(why);
    }
    pos_ = in_.size();  // everything after a fault reads as zero
}

std::uint64_t decoder::get_le(int n) {
    if (damaged()) return 0;
    // pos_ never passes in_.size(), so the subtraction cannot wrap; e.g. with 3 bytes left and n =
    // 4 the read fails.
    if (in_.size() - pos_ < static_cast<std::size_t>(n)) {
        fail(decode_fault::field_past_end, "holds more than fits in it: its fields run past its end");
        return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(in_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
}

void decoder::operator()(float& v) {
    auto bits = static_cast<std::uint32_t>(get_le(4));
    std::memcpy(&v, &bits, 4);
}

void decoder::operator()(std::string& v) {
    auto length = static_cast<std::size_t>(get_le(2));
    v.clear();
    if (damaged()) return;
    // The length is checked against what remains before any byte is copied, so a length such as
    // 60000 in a short record fails without reading past the end.
    if (in_.size() - pos_ < length) {
        fail(decode_fault::text_past_end,
             "holds a text of " + std::to_string(length) + " characters, which runs past its end");
        return;
    }
    v.assign(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
}

void decoder::operator()(tagged_value& v) {
    // The type code is read as a signed 16-bit number, and any code that matches no tag fails as
    // unknown_type.
    auto code = static_cast<std::int16_t>(get_le(2));
    v = std::monostate{};
    if (damaged()) return;
    switch (static_cast<tag_code>(code)) {
    case tag_code::empty: break;
    case tag_code::integer: v = static_cast<std::int16_t>(get_le(2)); break;
    case tag_code::real: {
        std::uint64_t bits = get_le(8);
        double d;
        std::memcpy(&d, &bits, 8);
        v = d;
        break;
    }
    case tag_code::text: {
        std::string s;
        (*this)(s);
        v = std::move(s);
        break;
    }
    default: fail(decode_fault::unknown_type, "holds neither a number nor a text");
    }
    // A fault inside the value, such as a text whose length runs past the end or an integer cut
    // short, resets v to empty, so no partial value escapes.
    if (damaged()) v = std::monostate{};
}

}  // namespace bail::db
