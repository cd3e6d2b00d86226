// A record image holding exactly the given bytes, as if loaded from a file of
// that content (a file cut short stays short).
#pragma once

#include <string>

#include "core/database/record_file.h"

namespace bail::records::testing {

inline db::record_image image_of(const std::string& bytes, int record_length) {
    return db::record_image::of_bytes(record_length, bytes);
}

}  // namespace bail::records::testing
