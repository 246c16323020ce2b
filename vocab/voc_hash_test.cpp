#include "vocab/voc_hash.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

using test::Int16Bytes;
using test::Int32Bytes;

TEST(LargestPrimeAtMost, RecordCountsOfNewFiles) {
    const struct {
        std::int32_t r, n;
    } cases[] = {{500, 499}, {1000, 997}, {100, 97}, {10, 7}, {2, 1},
                 {1, 1},     {3, 3},      {0, 0},    {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LargestPrimeAtMost(c.r), c.n) << "R=" << c.r;
}

TEST(LargestPrimeAtMost, AgreesWithASieveUpToTheTrialDivisionLimit) {
    // Trial division by the primes up to 941 is exact below 941^2; check a
    // stretch of it against a sieve.
    constexpr int kLimit = 200000;
    std::vector<bool> composite(kLimit + 1, false);
    for (int i = 2; i * i <= kLimit; ++i) {
        if (composite[static_cast<std::size_t>(i)]) continue;
        for (int j = i * i; j <= kLimit; j += i)
            composite[static_cast<std::size_t>(j)] = true;
    }
    int largest = 2;
    for (int n = 3; n <= kLimit; ++n) {
        if (!composite[static_cast<std::size_t>(n)]) largest = n;
        ASSERT_EQ(LargestPrimeAtMost(n), largest) << n;
    }
    EXPECT_EQ(LargestPrimeAtMost(INT_MAX), INT_MAX); // 2^31 - 1 is prime; no overflow on the way
}

TEST(VocHash, EachMethodReadsItsKeyLayout) {
    // Expected homes for N = 499 worked out by hand from the methods' formulas.
    const struct {
        const char* what;
        std::string key;
        int method;
        std::int32_t home;
    } cases[] = {
        {"1: |12345| mod N + 1", Int32Bytes(12345), kVocHashInt32, 370},
        {"1: negative", Int32Bytes(-7), kVocHashInt32, 8},
        {"2: a + b", Int32Bytes(1000) + Int16Bytes(-3), kVocHashInt32Int16, 499},
        {"3: six 16-bit",
         Int16Bytes(1) + Int16Bytes(2) + Int16Bytes(3) + Int16Bytes(4) + Int16Bytes(5) +
             Int16Bytes(-6),
         kVocHashSixInt16, 10},
        {"4: three 32-bit", Int32Bytes(1) + Int32Bytes(2) + Int32Bytes(3), kVocHashThreeInt32, 91},
        {"6: 3x32 + d + e",
         Int32Bytes(10) + Int32Bytes(20) + Int32Bytes(30) + Int16Bytes(-4) + Int16Bytes(-9),
         kVocHashThreeInt32Two16, 259},
        {"100: tens", Int32Bytes(-12345), kVocHashInt32Tens, 237},
        {"5: two groups", "ABCDEFGH", kVocHashText, 71},
        {"5: three groups", "SEMNIFICATIE", kVocHashText, 165},
        {"5: 30-byte word", "CASA                          ", kVocHashText, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VocHash(c.key, static_cast<int>(c.key.size()), 499, c.method), c.home) << c.what;
    }
}

TEST(VocHash, FiveByteKeyTakesTheByteAfterTheKeyIntoItsTail) {
    // Bytes 1..4 are one group; byte 5 and the byte after the key form the
    // 16-bit tail.
    const std::string key = "ABCDE";
    EXPECT_EQ(VocHash(key + '\x07', 5, 499, kVocHashText), 264);
    EXPECT_EQ(VocHash(key + '\x08', 5, 499, kVocHashText), 191);
    EXPECT_EQ(VocHash(key + '\x07', 5, 997, kVocHashText), 380);
    // Without a following byte it counts as zero.
    EXPECT_EQ(VocHash(key, 5, 499, kVocHashText), 386);
    // With three bytes left over only the first two count.
    EXPECT_EQ(VocHash("ABCDEFG", 7, 499, kVocHashText), VocHash("ABCDEFZ", 7, 499, kVocHashText));
}

TEST(VocHash, MostNegativeSumStillGivesARecordOfTheFile) {
    // |INT_MIN| wraps to itself in 32 bits; the home must still be 1..N.
    EXPECT_EQ(VocHash(Int32Bytes(INT_MIN), 4, 499, kVocHashInt32), 223); // 2^31 mod 499 + 1
    for (std::int32_t n : {1, 2, 7, 499, INT_MAX}) {
        const std::int32_t home = VocHash(Int32Bytes(INT_MIN), 4, n, kVocHashInt32);
        EXPECT_GE(home, 1);
        EXPECT_LE(home, n);
    }
}

TEST(VocHash, UnknownMethodOrNoRecordsGiveZero) {
    for (int method : {0, 7, 99, 101, -1})
        EXPECT_EQ(VocHash("ABCD", 4, 499, method), 0) << method;
    EXPECT_EQ(VocHash("ABCD", 4, 0, kVocHashText), 0);
    // Keys shorter than a method's layout read zeros, never beyond the view.
    EXPECT_EQ(VocHash("", 0, 499, kVocHashThreeInt32Two16),
              VocHash(std::string(16, '\0'), 16, 499, 6));
}

} // namespace
} // namespace velunia
