/*
 * Tests source decoding, question-file parsing and line splitting on small literal inputs,
 * including a cut UTF-8 sequence, an entry without a tag and an empty entry.
 */
#include "speech/tools/knowledge_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace velunia::voice {
namespace {

TEST(SourceTextToCp1250, ConvertsUtf8AndKeepsWindows1250) {
    EXPECT_EQ(SourceTextToCp1250("\xC8\x99i \xC8\x9B"), "\xBAi \xFE"); // ș ț -> ş ţ
    EXPECT_EQ(SourceTextToCp1250("\xEF\xBB\xBF"
                                 "casa"),
              "casa");                                         // byte-order mark
    EXPECT_EQ(SourceTextToCp1250("\xBAi \xFE"), "\xBAi \xFE"); // not UTF-8: as it is
    // The lone lead byte makes the text invalid UTF-8, so it comes back as it was.
    EXPECT_EQ(SourceTextToCp1250("ab\xC8"), "ab\xC8");         // cut sequence
}

TEST(ParseQuestionFile, EntriesAsTheProgramLoadsThem) {
    const std::string text = "#1 Cum instalez?\r\n"
                             "$instalare Pentru instalare\r\n"
                             "  apăsaţi butonul.  \r\n"
                             "\r\n"
                             "#2 Fără tag\n"
                             "Primul cuvânt dispare.\n"
                             "#3 Gol\n";
    const auto entries = ParseQuestionFile(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].question, "Cum instalez?");
    // The second answer line keeps its leading blanks but loses its trailing ones and its CR.
    EXPECT_EQ(entries[0].answer, "Pentru instalare\r\n  apăsaţi butonul.");
    // With no "$" the first word still goes.
    EXPECT_EQ(entries[1].answer, "cuvânt dispare.");
    // "#3 Gol" has no answer lines, so its answer is empty.
    EXPECT_EQ(entries[2].answer, "");
}

TEST(TextLines, SkipsBlankLinesAndTrimsTheirEnds) {
    EXPECT_EQ(TextLines("a \r\n\r\n  \n b\tc\t"), (std::vector<std::string>{"a", " b\tc"}));
    EXPECT_TRUE(TextLines("").empty());
}

} // namespace
} // namespace velunia::voice
