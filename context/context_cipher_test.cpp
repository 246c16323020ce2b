#include "context/context_cipher.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace velunia {
namespace {

std::vector<std::string> ReadAll(const std::string& bytes) {
    std::istringstream in(bytes);
    ContextLineReader reader(in);
    std::vector<std::string> lines;
    std::string line;
    while (reader.NextLine(line))
        lines.push_back(line);
    return lines;
}

std::string Encipher(const std::vector<std::string>& lines) {
    ContextLineWriter writer;
    for (const std::string& line : lines)
        writer.Add(line);
    return writer.bytes();
}

// Enciphers plain bytes group by group, exactly as a file would hold them.
std::string EncipherRaw(const std::string& plain) {
    std::string out;
    std::uint32_t s = kContextCipherStart;
    for (std::size_t i = 0; i + 4 <= plain.size(); i += 4) {
        s = NextContextCipherState(s);
        std::uint32_t g = 0;
        for (int b = 0; b < 4; ++b)
            g |= std::uint32_t{static_cast<unsigned char>(plain[i + b])} << (8 * b);
        const std::uint32_t c = (g ^ s) + kContextCipherOffset;
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<char>(c >> (8 * b)));
    }
    return out;
}

TEST(ContextCipher, FirstGroupFollowsTheConstants) {
    // s1 = 0x3F0D6B29 * 69069 + 1; plain "12\n\0" read back from its cipher.
    const std::uint32_t s1 = 0x3F0D6B29u * 69069u + 1u;
    const std::uint32_t plain = 0x000A3231u;
    const std::uint32_t cipher = (plain ^ s1) + 0x5C3E1A77u;
    std::string bytes;
    for (int b = 0; b < 4; ++b)
        bytes.push_back(static_cast<char>(cipher >> (8 * b)));
    EXPECT_EQ(ReadAll(bytes), std::vector<std::string>{"12"});
    EXPECT_EQ(Encipher({"12"}), bytes);
}

TEST(ContextCipher, EveryLineReadsBackExactly) {
    std::mt19937 rng(1234);
    std::vector<std::string> lines = {"",
                                      "a",
                                      "ab",
                                      "abc",
                                      "abcd",
                                      "abcde",
                                      std::string(2047, 'x'),
                                      std::string(2048, 'y'),
                                      "\xE3\xE2\xEE\xBA\xFE \xC3\xC2\xCE\xAA\xDE",
                                      std::string(3, '\0')};
    for (int i = 0; i < 200; ++i) {
        std::string line(rng() % 300, ' ');
        for (char& c : line) {
            c = static_cast<char>(rng() % 256);
            if (c == '\n') c = 'n';
        }
        lines.push_back(line);
    }
    EXPECT_EQ(ReadAll(Encipher(lines)), lines);
}

TEST(ContextCipher, LineFeedDropsTheRestOfItsGroup) {
    // "ab\nX" "cd\n\0": the X after the first line feed is not part of line 2.
    EXPECT_EQ(ReadAll(EncipherRaw(std::string("ab\nXcd\n\0", 8))),
              (std::vector<std::string>{"ab", "cd"}));
    // A line feed in the last byte of a group drops nothing.
    EXPECT_EQ(ReadAll(EncipherRaw("abc\ndef\n")), (std::vector<std::string>{"abc", "def"}));
}

TEST(ContextCipher, LongLinesAreCutAt2048) {
    // 5003 + 1 bytes: the line feed ends a group, so the next line starts anew.
    std::string plain(5003, 'q');
    plain += "\nok\n";
    plain.resize((plain.size() + 3) / 4 * 4, '\0');
    const std::vector<std::string> lines = ReadAll(EncipherRaw(plain));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(kContextLineLimit, 'q'));
    EXPECT_EQ(lines[1], "ok");
}

TEST(ContextCipher, EndOfFileEndsTheLineInProgress) {
    // The last line has no line feed; a trailing piece of 3 bytes is no group.
    std::string bytes = EncipherRaw("one\ntwo!");
    bytes += "xyz";
    EXPECT_EQ(ReadAll(bytes), (std::vector<std::string>{"one", "two!"}));
    EXPECT_TRUE(ReadAll("").empty());
    EXPECT_TRUE(ReadAll("ab").empty());
}

TEST(ContextCipher, StateCarriesAcrossBlocks) {
    // More than one read block (1 MiB) of lines.
    std::vector<std::string> lines;
    for (int i = 0; i < 30000; ++i)
        lines.push_back("linia " + std::to_string(i) + std::string(i % 50, '-'));
    EXPECT_EQ(ReadAll(Encipher(lines)), lines);
}

} // namespace
} // namespace velunia
