// Texts on file are single-byte Windows-1252. The core keeps them as bytes;
// these conversions are used at the window edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bail {

// Windows-1252 bytes to UTF-8. Bytes the code page leaves undefined map to
// the C1 control of the same number, so nothing is lost on the way back.
std::string cp1252_to_utf8(std::string_view bytes);

// UTF-8 to Windows-1252, or nothing when a character lies outside the code
// page (or the input is not valid UTF-8).
std::optional<std::string> utf8_to_cp1252(std::string_view utf8);

// Lower case of one Windows-1252 byte: the ASCII letters, the accented
// capitals of the upper half and the four capitals among 0x80 to 0x9F.
unsigned char cp1252_lower(unsigned char c);

// The text with every control character (0x00 to 0x1F, 0x7F) as a blank:
// how the reports and the windows show a stored text, so that a name holding
// a CR or LF never ends a line or splits a row.
std::string without_controls(std::string_view text);

}  // namespace bail
