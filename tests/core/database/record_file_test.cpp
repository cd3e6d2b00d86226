/*
 * Checks record_file and record_image. record_file reads fixed-length records numbered from 1, so
 * record n starts at byte (n-1) times the length. record_image is a copy of such a file held in
 * memory, written record by record and then saved whole. A missing file reads as zeros and is not
 * created, and a file is opened for reading only. An overlong record is refused and leaves the
 * image as it was, and a damaged record or an unreadable path comes back as an error.
 */
#include "core/database/record_file.h"

#include <gtest/gtest.h>

#include "core/database/records.h"
#include "test_folder.h"

namespace bail::db {
namespace {

using RecordFile = bail::testing::TempFolder;

TEST_F(RecordFile, AMissingFileReadsEmptyAndIsNotCreated) {
    // The first path is missing from an existing folder and the second from a folder that does not
    // exist. Both read as zeros, whether read record by record or as a whole image, and nothing is
    // made on disk.
    for (auto path : {dir / "new.team", dir / "no-folder" / "new.team"}) {
        auto f = record_file::open(path, 1500);
        ASSERT_TRUE(f.ok()) << f.message();
        EXPECT_EQ(f->read<std::int16_t>(1).value(), 0);
        EXPECT_EQ(f->read<player_rec>(12).value(), player_rec{});
        auto image = record_image::load(path, 1500, 1);
        ASSERT_TRUE(image.ok()) << image.message();
        EXPECT_TRUE(image->contents().empty());
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
}

TEST_F(RecordFile, RecordsSitAtTheirOffsetsAndWritesPastTheEndExtend) {
    auto path = dir / "m.txt";
    record_image image(125);
    player_rec p;
    p.name = "Z";
    ASSERT_TRUE(image.write(3, p).ok());
    ASSERT_TRUE(image.save(path).ok());
    auto contents = slurp(path);
    // Record 3 of 125 bytes starts at byte 250. Saving an image that holds only that record writes
    // 375 bytes: records 1 and 2 as zeros, then the record padded with zeros to its end.
    ASSERT_EQ(contents.size(), 375u);
    EXPECT_EQ(contents[250], 1);
    EXPECT_EQ(contents[252], 'Z');
    EXPECT_EQ(contents.substr(0, 250), std::string(250, '\0'));
    EXPECT_EQ(contents.substr(253 + 28), std::string(375 - 253 - 28, '\0')) << "bytes after the fields are zeros";
    auto f = record_file::open(path, 125);
    EXPECT_EQ(f->read<player_rec>(3)->name, "Z");
}

TEST_F(RecordFile, AnOverLongRecordIsRefusedAndTheImageIsUnchanged) {
    record_image image(1500);
    ASSERT_TRUE(image.write<std::int16_t>(1, 1).ok());
    auto before = image.contents();
    team_rec t;
    t.name = "Long";
    for (auto& p : t.players) p = {std::string(40, 'x'), 1, 1, 1, false, "RH Middle Order", "Medium Pacer", "V.Good", {}};
    // Every player gets a 40-character name, so the team cannot fit in 1500 bytes. The error names
    // the record, and the image keeps its earlier bytes.
    status s = image.write(2, t);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("record 2"), std::string::npos) << s.message();
    EXPECT_EQ(image.contents(), before);
}

TEST_F(RecordFile, ADamagedRecordIsReportedByName) {
    auto path = dir / "bad.team";
    // Record 1 holds a count of 1. Record 2 begins with two bytes that make the team's text run
    // past the record. The message opens with the kind of file given to open, or just "file" when
    // none is given.
    std::ofstream(path, std::ios::binary) << std::string("\x01\x00", 2) << std::string(1498, '\0')
                                          << std::string("\xFF\x7F", 2);
    using kind_and_message = std::pair<std::string, std::string>;
    for (const auto& [kind, says] : {kind_and_message{"file", "the file bad.team is damaged: record 2 "},
                                     kind_and_message{"teams file", "the teams file bad.team is damaged: record 2 "}}) {
        auto f = kind == "file" ? record_file::open(path, 1500) : record_file::open(path, 1500, kind);
        ASSERT_TRUE(f.ok());
        auto t = f->read<team_rec>(2);
        ASSERT_FALSE(t.ok());
        EXPECT_EQ(t.message().find(says), 0u) << t.message();
    }
}

// The running test program cannot be opened for writing, not even by root
// ("text file busy"): a reader that asked for write access would fail on it.
TEST(RecordFileReading, OpensForReadingOnly) {
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    auto f = record_file::open(self, 1500);
    ASSERT_TRUE(f.ok()) << f.message();
    auto first = f->read_bytes(1);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(std::string(first->begin(), first->begin() + 4), "\x7F" "ELF");
    auto image = record_image::load(self, 1500, 1);
    ASSERT_TRUE(image.ok()) << image.message();
    EXPECT_EQ(image->contents().substr(0, 4), "\x7F" "ELF");
}

TEST_F(RecordFile, WhatCannotBeReadIsAReadFailure) {
    const auto path = dir / "folder.team";
    std::filesystem::create_directory(path);
    // A folder at the path is neither missing nor readable, so it gives a read failure, not the
    // zeros a missing file gives.
    auto f = record_file::open(path, 1500);
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.err().kind, failure::read) << f.message();
    auto image = record_image::load(path, 1500, 1);
    ASSERT_FALSE(image.ok());
    EXPECT_EQ(image.err().kind, failure::read) << image.message();
}

TEST(RecordImage, WritesReadsAndPadsLikeTheFile) {
    record_image image(10);
    ASSERT_TRUE(image.write<std::int16_t>(2, 7).ok());
    // With ten-byte records, record 2 takes bytes 10 to 19. A record past the end reads as 0. A
    // nine-character string does not fit one record, and the failed write leaves the size at 20.
    EXPECT_EQ(image.contents().size(), 20u);
    EXPECT_EQ(image.read<std::int16_t>(2).value(), 7);
    EXPECT_EQ(image.read<std::int16_t>(9).value(), 0);
    EXPECT_FALSE(image.write(1, std::string(9, 'x')).ok());
    EXPECT_EQ(image.contents().size(), 20u);
}

}  // namespace
}  // namespace bail::db
