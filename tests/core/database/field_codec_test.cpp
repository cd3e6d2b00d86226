/*
 * Checks the record codec against fixed byte layouts: known player, ground and tagged values
 * encode to exact bytes and decode back to equal values. Zero-filled input decodes to empty
 * values, and damaged input gives an error result. As the expected bytes show, numbers are
 * little-endian, and text is a two-byte length followed by its characters.
 */
#include "core/database/field_codec.h"

#include <gtest/gtest.h>

#include "core/database/records.h"

namespace bail::db {
namespace {

bytes hex(std::initializer_list<int> values) { return bytes(values.begin(), values.end()); }
bytes text_bytes(const std::string& s) { return bytes(s.begin(), s.end()); }
// Joins the parts end to end, in the order given.
bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

player_rec sample_player() {
    player_rec p;
    p.name = "Ali";
    p.bat_avg = 35;
    p.bowl_sr = 40.5f;
    p.bowl_rpo = 4.25f;
    p.bat_type = "RH Opener";
    p.bowl_type = "Spinner";
    return p;
}

TEST(FieldCodec, PlayerRecordGoldenBytes) {
    // bat_avg 35 is 0x23 in two bytes, and the floats 40.5 and 4.25 are their IEEE bits 0x42220000
    // and 0x40880000 written low byte first. Sizes: 2+3 + 2 + 4 + 4 + 2 + 2+9 + 2+7 + 12 = 49.
    bytes expected = cat({hex({3, 0}), text_bytes("Ali"), hex({0x23, 0}), hex({0, 0, 0x22, 0x42}),
                          hex({0, 0, 0x88, 0x40}), hex({0, 0}), hex({9, 0}), text_bytes("RH Opener"), hex({7, 0}),
                          text_bytes("Spinner"), bytes(12, 0)});
    bytes got = encode(sample_player());
    EXPECT_EQ(got.size(), 49u);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(decode<player_rec>(got).value(), sample_player());
}

TEST(FieldCodec, GroundRecordGoldenBytes) {
    ground_rec g{"India", "Eden", 2, 1, 3, 4, 2, 1430};
    // 1430 is 0x0596, written as four bytes low first; in all 2+5 + 2+4 + 10 + 4 = 27.
    bytes expected = cat({hex({5, 0}), text_bytes("India"), hex({4, 0}), text_bytes("Eden"),
                          hex({2, 0, 1, 0, 3, 0, 4, 0, 2, 0}), hex({0x96, 0x05, 0, 0})});
    EXPECT_EQ(encode(g), expected);
    EXPECT_EQ(expected.size(), 27u);
    EXPECT_EQ(decode<ground_rec>(expected).value(), g);
}

TEST(FieldCodec, EmptySlotsAndMinimalTeam) {
    // An empty player is the 49-byte sample less its 19 text bytes: 30 zero bytes. In the team,
    // "Kenya" adds its 5 bytes (604 to 609), while player_count does not change the length.
    EXPECT_EQ(encode(player_rec{}), bytes(30, 0));
    team_rec t;
    EXPECT_EQ(encode(t).size(), 604u);
    t.name = "Kenya";
    t.player_count = 3;
    EXPECT_EQ(encode(t).size(), 609u);
}

TEST(FieldCodec, BooleansAndTaggedValues) {
    // 0xFFFF decodes as true.
    bytes flag_true = hex({0xFF, 0xFF});
    bool b = false;
    decoder d(flag_true);
    d(b);
    EXPECT_TRUE(b);

    struct Case { tagged_value v; bytes encoded; };
    // Each tagged value is a two-byte type code and then its payload: −2 as 0xFFFE, 2.5 as the
    // double 0x4004000000000000, and text with its own length.
    Case cases[] = {
        {std::monostate{}, hex({0, 0})},
        {std::int16_t{-2}, hex({2, 0, 0xFE, 0xFF})},
        {2.5, hex({5, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x40})},
        {std::string("ab"), hex({8, 0, 2, 0, 'a', 'b'})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode(c.v), c.encoded) << c.v.index();
        EXPECT_EQ(decode<tagged_value>(c.encoded).value(), c.v) << c.v.index();
    }
    EXPECT_EQ(tagged_number(tagged_value{}), 0);
    EXPECT_EQ(tagged_number(tagged_value{2.25}), 2.25);
}

TEST(FieldCodec, ZeroBytesReadAsEmptyValues) {
    // 125 zero bytes, more than the 30 an empty player takes, still decode to an empty player.
    auto p = decode<player_rec>(bytes(125, 0));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.value(), player_rec{});
}

TEST(FieldCodec, DamagedRecordsAreErrorsNotCrashes) {
    struct Case { const char* what; bytes record; };
    // A length of 200 with two text bytes, a two-byte field given one byte, and no bytes at all
    // must each give an error.
    Case cases[] = {
        {"text runs past the end", hex({200, 0, 'a', 'b'})},
        {"field cut short", hex({0, 0, 35})},
        {"empty record", bytes{}},
    };
    for (const auto& c : cases) EXPECT_FALSE(decode<player_rec>(c.record).ok()) << c.what;
    EXPECT_FALSE(decode<tagged_value>(hex({3, 0, 1, 2})).ok()) << "unknown type code";
    EXPECT_FALSE(decode<tagged_value>(hex({8, 0, 9, 0, 'x'})).ok()) << "tagged text too long";
}

}  // namespace
}  // namespace bail::db
