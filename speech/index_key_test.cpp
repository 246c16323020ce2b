/*
 * Checks index keys against hand-worked bytes, their padding and cutting at 24 bytes, their order,
 * and that names come back from keys. It then checks that UnitScramble undoes itself and matches a
 * reference keystream stepped one byte at a time, at many lengths.
 */
#include "speech/index_key.h"
#include "speech/unit_scramble.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velunia {
namespace {

TEST(IndexKey, ShiftsThePaddedNameRightByFourBits) {
    // "a-s" = 61 2D 73, then blanks (20).
    const IndexKeyBytes key = IndexKey("a-s");
    EXPECT_EQ(key[0], 0x06);
    // Each key byte joins one byte's low nibble with the next one's high nibble: 0x61 and 0x2D
    // give 0x12, 0x2D and 0x73 give 0xD7, 0x73 and a blank give 0x32, and two blanks give 0x02.
    EXPECT_EQ(key[1], 0x12);
    EXPECT_EQ(key[2], 0xD7);
    EXPECT_EQ(key[3], 0x32);
    for (std::size_t j = 4; j < kIndexKeyBytes; ++j)
        EXPECT_EQ(key[j], 0x02) << j;
    // Windows-1250 letters above 0x7F keep all their bits.
    const IndexKeyBytes s = IndexKey("\xBA");
    EXPECT_EQ(s[0], 0x0B);
    // 0xBA gives 0x0B, and its low nibble joined with a blank's high nibble gives 0xA2.
    EXPECT_EQ(s[1], 0xA2);
}

TEST(IndexKey, PadsAndCutsAt24Bytes) {
    // Trailing blanks change nothing, because padding adds blanks anyway.
    EXPECT_EQ(IndexKey("la"), IndexKey("la      "));
    const std::string long_name(30, 'x');
    // Bytes past the 24th never reach the key.
    EXPECT_EQ(IndexKey(long_name), IndexKey(long_name.substr(0, 24)));
}

TEST(IndexKey, KeyOrderIsNameOrderAsUnsignedBytes) {
    // Keys compare byte by byte as unsigned values, and a whole-string shift keeps that order; "a"
    // sorts before "a-s" because its padding blank 0x20 is below '-' 0x2D.
    const std::vector<std::string> sorted = {"a", "a-s", "aa-s", "b", "z", "\xBA-a", "\xFE"};
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LT(IndexKey(sorted[i - 1]), IndexKey(sorted[i])) << sorted[i];
}

TEST(IndexKey, NameComesBackFromItsKey) {
    // Names of up to 23 bytes without trailing blanks survive the round trip.
    for (const std::string name : {"cc-a", "pauza-250ms", "r-gege1", "\xE3", "\xBA-\xFE\xFE"})
        EXPECT_EQ(IndexKeyName(IndexKey(name)), name);
}

TEST(UnitScramble, KnownBytesAndRoundTrip) {
    // State 100 -> 100 * 1103515245 + 12345 = 0xB176D2CD (mod 2^32): bits 16..23 = 0x76.
    std::uint8_t one[1] = {0x00};
    UnitScramble(one, 1, 100);
    EXPECT_EQ(one[0], 0x76);

    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(1000);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    const std::vector<std::uint8_t> original = bytes;
    UnitScramble(bytes.data(), bytes.size(), 1000);
    EXPECT_NE(bytes, original);
    // A second pass with the same seed restores the bytes, so one call both scrambles and
    // unscrambles.
    UnitScramble(bytes.data(), bytes.size(), 1000);
    EXPECT_EQ(bytes, original);
    UnitScramble(nullptr, 10, 1); // nothing to do, no crash
}

TEST(UnitScramble, SameKeystreamForEveryLengthAndSplit) {
    // The keystream one step at a time, as stored in the files.
    auto reference = [](std::vector<std::uint8_t> bytes, std::uint32_t seed) {
        std::uint32_t state = seed;
        for (auto& b : bytes) {
            state = state * 1103515245u + 12345u;
            // Bits 16 to 23 of each new state are XORed into one byte.
            b ^= static_cast<std::uint8_t>(state >> 16);
        }
        return bytes;
    };
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 1000u, 4411u}) {
        std::vector<std::uint8_t> bytes(length);
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 31);
        // Each buffer is seeded with its own length, as the fuzz input does with a plain index.
        const auto expected = reference(bytes, static_cast<std::uint32_t>(length));
        UnitScramble(bytes.data(), bytes.size(), static_cast<std::uint32_t>(length));
        EXPECT_EQ(bytes, expected) << length;
    }
}

} // namespace
} // namespace velunia
