/*
 * Checks the cutting helpers on synthetic signals. A sine with a shaped envelope tests
 * QuietCutPoint. Constant buffers with a few samples changed test the fallback and the sound
 * bounds, and short vectors test the fades and steps.
 */
#include "speech/tools/unit_cutting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velunia::voice {
namespace {

// A sine of `period` samples whose amplitude follows `envelope`.
std::vector<std::int16_t> Tone(std::size_t n, double period, double (*envelope)(std::size_t)) {
    std::vector<std::int16_t> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<std::int16_t>(envelope(i) * std::sin(2 * M_PI * i / period));
    return s;
}

TEST(QuietCutPoint, PicksAnUpwardZeroCrossingWhereTheSoundIsWeakest) {
    // Loud everywhere but around sample 600.
    const auto s = Tone(1200, 50.0, [](std::size_t i) {
        // The amplitude drops linearly to 5% of 10000 at sample 600 and is full 300 samples away.
        // The quietest crossing in [450, 750) therefore lies near 600, even though the centre
        // passed in is 500.
        return 10000.0 * std::min(1.0, std::abs(static_cast<double>(i) - 600.0) / 300.0 + 0.05);
    });
    const std::size_t cut = QuietCutPoint(s, 450, 750, 500);
    EXPECT_LT(s[cut - 1], 0);
    EXPECT_GE(s[cut], 0);
    EXPECT_NEAR(static_cast<double>(cut), 600.0, 50.0);
}

TEST(QuietCutPoint, WithoutACrossingTakesTheSmallestSample) {
    std::vector<std::int16_t> s(100, 500);
    s[40] = 3;
    // Every sample is 500 and never changes sign, so no crossing exists and the fallback picks
    // s[40] = 3.
    EXPECT_EQ(QuietCutPoint(s, 20, 80, 50), 40u);
    EXPECT_EQ(QuietCutPoint(s, 60, 60, 50), 50u);  // empty window
    EXPECT_EQ(QuietCutPoint(s, 90, 500, 95), 95u); // window clamped to the samples
}

TEST(SoundBounds, FindTheFirstAndLastLoudSamples) {
    std::vector<std::int16_t> s(100, 0);
    s[10] = 300;
    s[70] = -400;
    EXPECT_EQ(SoundStart(s, 0, 100, 200), 10u);
    EXPECT_EQ(SoundEnd(s, 0, 100, 200), 71u);
    EXPECT_EQ(SoundStart(s, 20, 60, 200), 20u); // nothing loud: the range's start
    EXPECT_EQ(SoundEnd(s, 20, 60, 200), 60u);
}

TEST(Fades, RampToAndFromZero) {
    std::vector<std::int16_t> s(10, 1000);
    FadeIn(s, 4);
    EXPECT_EQ(s[0], 0);
    // Sample i of a 4-sample ramp is scaled by i/4, so 1000*2/4 = 500; index 4 is past the ramp
    // and stays 1000.
    EXPECT_EQ(s[2], 500);
    EXPECT_EQ(s[4], 1000);
    FadeOut(s, 4);
    EXPECT_EQ(s[9], 0);
    EXPECT_EQ(s[7], 500);
    std::vector<std::int16_t> short_one(2, 1000);
    FadeOut(short_one, 10); // longer than the samples
    // count is clamped to 2, so the last sample is scaled by 0/2 and the first by 1/2.
    EXPECT_EQ(short_one[1], 0);
}

TEST(LargestStep, BiggestDifferenceOfNeighbours) {
    EXPECT_EQ(LargestStep(std::vector<std::int16_t>{0, 10, -20, -15}), 30);
    // The difference is taken as int, so the full 16-bit swing gives 65535 without wrapping.
    EXPECT_EQ(LargestStep(std::vector<std::int16_t>{32767, -32768}), 65535);
    EXPECT_EQ(LargestStep(std::vector<std::int16_t>{5}), 0);
}

} // namespace
} // namespace velunia::voice
