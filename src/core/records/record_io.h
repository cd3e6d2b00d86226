// Reading and writing single records of a whole-file image, with the checks
// that the two career files need before an update may rewrite them: a record
// that is cut short by the end of the file, a text that runs past its record
// and a record that would not fit its length are all refused with a message.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/database/field_codec.h"
#include "core/database/record_file.h"
#include "core/util/result.h"

namespace bail::records::detail {

// Record n of the image, decoded. `what` names the record in the message
// ("team 3", "the count of teams").
template <class T>
result<T> read_complete(const db::record_image& image, int n, const std::string& what) {
    const std::string& all = image.contents();
    const std::size_t length = static_cast<std::size_t>(image.record_length());
    const std::size_t offset = static_cast<std::size_t>(n - 1) * length;
    const std::size_t present = all.size() > offset ? std::min(length, all.size() - offset) : 0;

    // The decoder gets the whole record length, zero-filled past the end of
    // the file, so that a short last record is told apart from a bad one.
    std::vector<std::uint8_t> record(length, 0);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(all.data()) + std::min(offset, all.size()),
                present, record.begin());

    T value{};
    db::decoder d(record);
    d(value);
    if (d.damaged())
        return error{what + " (record " + std::to_string(n) + ") is damaged: " + d.problem()};
    if (d.position() > present)
        return error{"the file ends inside " + what + " (record " + std::to_string(n) + ")"};
    return value;
}

// The number of teams that record n holds as a tagged value: a 16-bit
// integer, or empty for none.
inline result<int> read_team_count(const db::record_image& image, int n) {
    auto count = read_complete<db::tagged_value>(image, n, "the count of teams");
    if (!count) return count.err();
    const std::string where = "the count of teams (record " + std::to_string(n) + ")";
    if (const auto* i = std::get_if<std::int16_t>(&*count)) {
        if (*i < 0) return error{where + " is negative: " + std::to_string(*i)};
        return static_cast<int>(*i);
    }
    if (!std::holds_alternative<std::monostate>(*count)) return error{where + " is not a whole number"};
    return 0;
}

// Encodes the value into record n, or says why it cannot be written.
template <class T>
status write_checked(db::record_image& image, int n, const T& value, const std::string& what) {
    db::bytes encoded = db::encode(value);
    if (encoded.size() > static_cast<std::size_t>(image.record_length()))
        return error{what + " would take " + std::to_string(encoded.size()) +
                     " bytes, more than the " + std::to_string(image.record_length()) +
                     " bytes of a record"};
    return image.write_bytes(n, encoded);
}

}  // namespace bail::records::detail
