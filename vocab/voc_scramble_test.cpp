/*
 * Checks VocScramble against fixed hex results and round trips over random buffers. The round
 * trips use lengths 0 to 492, odd lengths included, where the last byte must stay as it was.
 */
#include "vocab/voc_scramble.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velunia {
namespace {

// Lowercase hex, two digits per byte, high nibble first, so a failure shows the exact bytes.
std::string Hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(VocScramble, KnownWords) {
    // Worked out by hand from the generator: w0 -> K - w0, later words plus
    // bits 16..31 of x, then the byte pairs 1-2, 3-4, ... exchanged.
    const struct {
        std::string plain, scrambled;
    } cases[] = {
        {"CASA        ", "daf2d6f64e7b5457e840cc47"},
        {"[*LISTACUV*]", "c24aedfeface482ec60b9c95"},
        {"AB", "dcd5"},
        {std::string("\xff\xff\x00\x00", 4), "1e391811"},
    };
    // Each case must give its expected bytes and also unscramble back to the plain text.
    for (const auto& c : cases) {
        std::string s = c.plain;
        VocScramble(s.data(), s.size());
        EXPECT_EQ(Hex(s), c.scrambled) << c.plain;
        VocUnscramble(s.data(), s.size());
        EXPECT_EQ(s, c.plain);
    }
}

// A fixed seed makes each run use the same random buffers.
TEST(VocScramble, RoundTripsAnyBytesOfAnyLength) {
    std::mt19937 rng(20240611);
    for (std::size_t size : {0u, 1u, 2u, 3u, 12u, 13u, 100u, 492u}) {
        for (int round = 0; round < 50; ++round) {
            std::string plain(size, '\0');
            for (char& c : plain)
                c = static_cast<char>(rng());
            std::string s = plain;
            VocScramble(s.data(), s.size());
            // Sizes 0 and 1 hold no whole word and are left unchanged, so they are checked only by
            // the round trip.
            if (size >= 2) {
                EXPECT_NE(s, plain);
            }
            if (size % 2 == 1) {
                EXPECT_EQ(s.back(), plain.back()) << "odd last byte stays";
            }
            VocUnscramble(s.data(), s.size());
            ASSERT_EQ(s, plain) << "size " << size;
        }
    }
}

} // namespace
} // namespace velunia
