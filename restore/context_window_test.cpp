#include "restore/context_window.h"

#include <gtest/gtest.h>

#include "text/fixed_field.h"

namespace velunia {
namespace {

std::string Record(std::string_view key, std::string_view form, std::string_view classes) {
    return PadField(key, 24) + " " + PadField(form, 24) + " " + PadField(classes, 50);
}

// "x" has ten candidates whose class fields are 30 characters long, so that
// each "x" of a window writes 3 + 10 x 32 = 323 characters; "y" writes
// " y, #y," (7).
class ContextWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dictionary.Allocate());
        for (int i = 0; i < 10; ++i)
            dictionary.Add(Record("x", "x", "#c" + std::to_string(i) + std::string(27, 'z')));
        dictionary.Add(Record("y", "y", "#y"));
    }
    WordFormDictionary dictionary;
};

// The length counted for the window's cut is the length of the field made.
TEST(CandidateClassField, LengthMatchesTheField) {
    const std::vector<std::string> texts = {
        "",
        "#vrb/inf",
        "#sub/f  /art  ",
        std::string("#adj /m\0\0\0", 10),
        "   /x",
        "#abcdefghij/klmnopqrst/uvwxyz0123456789/more",
        std::string(50, ' '),
    };
    for (const std::string& text : texts) {
        const std::string field = CandidateClassField(PadField(text, 50));
        EXPECT_EQ(field.size(), kCandidateClassWidth) << text;
        EXPECT_EQ(CandidateClassLength(PadField(text, 50)), TrimField(field).size()) << text;
    }
    EXPECT_EQ(TrimField(CandidateClassField("#sub/f  /art")), "#sub/f/art");
}

std::vector<std::string> TrimmedTags(const WordTable& t, int k) {
    std::vector<std::string> out;
    for (const std::string& tag : t.Tags(k))
        out.emplace_back(TrimField(tag));
    return out;
}

std::string Repeat(std::string_view word, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out.append(word).append(" ");
    return out;
}

TEST_F(ContextWindowTest, CutAtAThousandCharactersBetweenPieces) {
    const struct {
        std::string text;
        int current;     // word of the text whose window it is
        int first, last; // words of the text the window keeps
        std::size_t lastTags;
        std::size_t length; // of the annotated text
    } rows[] = {
        // Nothing to cut.
        {"y y cur y y", 2, 0, 4, 1, 34},
        // 14 "x" on each side: the three nearest on the left fit with the
        // word (975); on the right one more word fits, none of its classes.
        {Repeat("x", 14) + "cur " + Repeat("x", 14), 14, 11, 15, 0, 978},
        // The cut falls inside the classes of the third "x": nine fit.
        {"cur " + Repeat("y", 5) + Repeat("x", 4), 0, 0, 8, 9, 978},
        // Words of the text beyond 14 on either side are never in the window.
        {Repeat("y", 16) + "cur " + Repeat("y", 16), 16, 2, 30, 1, 7 + 28 * 7 - 1},
    };
    for (const auto& row : rows) {
        const TextWords words(row.text, dictionary);
        const ContextWindow window(words, row.current);
        EXPECT_EQ(window.first(), row.first) << row.text;
        EXPECT_EQ(window.last(), row.last) << row.text;
        EXPECT_EQ(window.current(), row.current - row.first + 1) << row.text;
        EXPECT_EQ(window.Tags(window.size()).size(), row.lastTags) << row.text;
        const std::string text = window.Annotated();
        EXPECT_EQ(text.size(), row.length) << row.text;
        EXPECT_LE(text.size(), kWindowTextLimit);

        // The text reads back as the very table the conditions are tested on.
        const AnnotatedWordTable read(text);
        ASSERT_EQ(read.size(), window.size()) << row.text;
        EXPECT_EQ(read.current(), window.current());
        for (int k = 1; k <= window.size(); ++k) {
            EXPECT_EQ(read.Word(k), window.Word(k)) << row.text << " " << k;
            EXPECT_EQ(TrimmedTags(read, k), TrimmedTags(window, k)) << row.text << " " << k;
        }
    }
    EXPECT_EQ(ContextWindow(TextWords("y y cur y y", dictionary), 2).Annotated(),
              " y, #y, y, #y, (cur), y, #y, y, #y");
}

} // namespace
} // namespace velunia
