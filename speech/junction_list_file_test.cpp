/*
 * Checks the junction list helpers and the wave header together: the fixed-width columns of one
 * line, the conversion of sound bytes to milliseconds, the parsing of lines back into timings, and
 * the fields of the 44-byte header.
 */
#include "speech/junction_list_file.h"
#include "speech/wav_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velunia {
namespace {

TEST(JunctionListFile, ColumnsHaveTheirWidths) {
    EXPECT_EQ(JunctionListNameField("a-s"), "a-s         ");
    // A 13-character name keeps only its first 12 characters, so the trailing "x" is dropped.
    EXPECT_EQ(JunctionListNameField("pauza-250ms-x"), "pauza-250ms-");
    EXPECT_EQ(JunctionListNumberField(100), "         100");
    EXPECT_EQ(JunctionListNumberField(0), "           0");
    // 1234567890123 has 13 digits, so the leading "1" is lost and the last 12 digits remain.
    EXPECT_EQ(JunctionListNumberField(1234567890123ull), "234567890123");
}

TEST(JunctionListFile, MillisecondsOfSoundBytes) {
    // By the header's formula, 4410 bytes * 1000 / 44 100 is 100 ms, while 44 bytes give 44 000 /
    // 44 100, which truncates to 0.
    EXPECT_EQ(SoundBytesToMs(4410), 100u);
    EXPECT_EQ(SoundBytesToMs(44100), 1000u);
    EXPECT_EQ(SoundBytesToMs(44), 0u);
    // Long utterances do not overflow 32-bit arithmetic.
    EXPECT_EQ(SoundBytesToMs(100000000), 2267573u);
}

TEST(JunctionListFile, ParsesLinesBackIntoTimings) {
    // The third line is empty and is skipped, so four lines give three timings; the last line has
    // no CR LF and still reads.
    const std::string text = "cc-a                  80           0\r\n"
                             "a-s                  120          80\r\n"
                             "\r\n"
                             "s-aa                   5         200";
    const auto timings = ParseJunctionList(text);
    ASSERT_EQ(timings.size(), 3u);
    EXPECT_EQ(timings[0].name, "cc-a");
    EXPECT_EQ(timings[1].duration_ms, 120u);
    EXPECT_EQ(timings[1].start_ms, 80u);
    EXPECT_EQ(timings[2].name, "s-aa");
    EXPECT_EQ(timings[2].start_ms, 200u);
    EXPECT_TRUE(ParseJunctionList("").empty());
    // "zz" is not a number, so the duration reads 0 and the line is still kept.
    EXPECT_EQ(ParseJunctionList("x-y   zz  7\r\n")[0].duration_ms, 0u); // unreadable number
}

TEST(WavHeader, CanonicalFortyFourBytes) {
    const auto h = WavHeader(88200);
    EXPECT_EQ(std::memcmp(h.data(), "RIFF", 4), 0);
    // Bytes 4 to 7 hold the RIFF size in little-endian order: the 88 200 data bytes plus the 36
    // header bytes that follow this field.
    EXPECT_EQ(h[4] | h[5] << 8 | h[6] << 16 | h[7] << 24, 88236);
    EXPECT_EQ(std::memcmp(h.data() + 8, "WAVEfmt ", 8), 0);
    const std::uint8_t format[20] = {16, 0, 0,    0,    1, 0, 1, 0, 0x22, 0x56,
                                     0,  0, 0x44, 0xAC, 0, 0, 2, 0, 16,   0};
    EXPECT_EQ(std::memcmp(h.data() + 16, format, 20), 0);
    EXPECT_EQ(std::memcmp(h.data() + 36, "data", 4), 0);
    // Bytes 40 to 43 hold the data size, which equals the argument given to WavHeader.
    EXPECT_EQ(h[40] | h[41] << 8 | h[42] << 16 | h[43] << 24, 88200);
}

} // namespace
} // namespace velunia
