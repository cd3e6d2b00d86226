// A record image holding exactly the given bytes, as if loaded from a file of
// that content (a file cut short stays short).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/database/record_file.h"

namespace bail::records::testing {

inline db::record_image image_of(const std::string& bytes, int record_length) {
    auto path = std::filesystem::temp_directory_path() /
                ("bail-image-" + std::to_string(::getpid()) + ".bin");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    auto image = db::record_image::load(path, record_length);
    std::filesystem::remove(path);
    EXPECT_TRUE(image.ok());
    return std::move(image).value();
}

}  // namespace bail::records::testing
