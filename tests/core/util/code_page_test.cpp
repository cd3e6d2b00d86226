/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions: each nonzero byte
 * must survive a round trip, known characters map to fixed code points, and text the code page
 * cannot hold, or that is not valid UTF-8, yields an empty optional.
 */
#include "core/util/code_page.h"

#include <gtest/gtest.h>

namespace bail {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    // Starts at 1, so the zero byte is not part of the round trip.
    for (int b = 1; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        auto back = utf8_to_cp1252(cp1252_to_utf8(byte));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, byte) << b;
    }
}

TEST(CodePage, KnownCharacters) {
    EXPECT_EQ(cp1252_to_utf8("\x80"), "\u20AC");
    EXPECT_EQ(cp1252_to_utf8("J\xE9r\xF4me"), "J\u00E9r\u00F4me");
    EXPECT_EQ(utf8_to_cp1252("\u2019"), std::optional<std::string>("\x92"));
}

TEST(CodePage, CharactersOutsideAreRefused) {
    EXPECT_FALSE(utf8_to_cp1252("\u0100").has_value());   // A with macron
    EXPECT_FALSE(utf8_to_cp1252("\U0001F3CF").has_value());  // cricket emoji
    EXPECT_FALSE(utf8_to_cp1252("\xC3").has_value());        // cut-off sequence
    EXPECT_FALSE(utf8_to_cp1252("\xFF\x41").has_value());    // not UTF-8
}

}  // namespace
}  // namespace bail
