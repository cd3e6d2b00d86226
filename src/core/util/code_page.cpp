/*
 * Converts between Windows-1252 bytes and UTF-8 through one table for bytes 0x80 to 0x9F, every
 * other byte being its own code point. Decoding turns each byte into a code point and writes it as
 * UTF-8; encoding reads each UTF-8 character back and asks byte_for, the inverse of code_point,
 * for its byte, so bytes taken to UTF-8 and back come out unchanged. Two helpers work on single
 * bytes: lower-casing and blanking control characters.
 */
#include "core/util/code_page.h"

#include <array>
#include <cstdint>

namespace bail {
namespace {

// Code points of bytes 0x80 to 0x9F; the five undefined bytes keep their C1 code.
constexpr std::array<char32_t, 32> high_table = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t code_point(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? high_table[byte - 0x80] : byte;
}

// Writes one, two or three bytes by size; for example 0xE9 becomes C3 A9 (0xC0 | 0x03, then 0x80 |
// 0x29).
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<unsigned char> byte_for(char32_t c) {
    // Only code points in the table need the linear search over its 32 entries; the C1 codes it
    // keeps for undefined bytes find their own byte, which is what makes the round trip exact.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (high_table[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

unsigned char cp1252_lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    // The upper-half capitals move up by 0x20 as ASCII letters do, 0xC9 giving 0xE9; 0xD7 is
    // excluded and comes back unchanged.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) append_utf8(out, code_point(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80            ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        // The bytes left must hold the lead and all its continuation bytes; a cut-off sequence or
        // a byte that cannot start one fails the whole text.
        if (extra < 0 || utf8.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
        // For C3 A9: extra is 1, the mask 0x1F keeps 0x03, and the continuation makes (0x03 << 6)
        // | 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cont & 0x3F);
        }
        auto b = byte_for(c);
        if (!b) return std::nullopt;
        out += static_cast<char>(*b);
        i += extra + 1;
    }
    return out;
}

std::string without_controls(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

}  // namespace bail
