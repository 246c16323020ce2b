/*
 * Tests of the semantic dictionary helpers: the fixed 30-byte upper-case key made from a word, and
 * class lists written to a freshly created VOC file and read back. Each test makes its own
 * temporary directory, so no file is shared between tests. Writing a word again replaces its
 * earlier list, and an empty list is a valid stored value. A handle of 0 reads as no classes, and
 * an overlong list comes back cut to kMaxWordClasses.
 */
#include "knowledge/semnif_dictionary.h"

#include <gtest/gtest.h>

#include <vector>

#include "context/context_data.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

using Classes = std::vector<std::int16_t>;

TEST(SemnifDictionary, KeyIsTheUpperCaseWordIn30Bytes) {
    // "deviz" has 5 bytes, so 25 blanks pad it to the 30-byte key.
    EXPECT_EQ(SemanticDictionaryKey("deviz"), "DEVIZ" + std::string(25, ' '));
    // ă and â both become Ă; ş becomes Ş.
    EXPECT_EQ(SemanticDictionaryKey("t\xE2rg \xBA"), "T\xC3RG \xAA" + std::string(24, ' '));
    // Only the 24 bytes a splitter can give count.
    EXPECT_EQ(SemanticDictionaryKey(std::string(40, 'a')),
              std::string(24, 'A') + std::string(6, ' '));
}

TEST(SemnifDictionary, WrittenClassesReadBackUnderAnySpellingOfTheCase) {
    ScopedTempDir dir("knowledge");
    test::OpenedVoc voc = test::CreateAndOpen(dir, std::string(kSemanticDictionaryFileName), 100);
    const Classes classes = {30, 7, 300, -2};
    ASSERT_EQ(WriteWordClasses(voc.h(), voc.n, "devizul", classes), VocStatus::kOk);
    EXPECT_EQ(ReadWordClasses(voc.h(), voc.n, "DEVIZUL"), classes);
    EXPECT_EQ(ReadWordClasses(voc.h(), voc.n, "Devizul"), classes);
    // A read looks up the whole key, so "deviz", a prefix of the stored "devizul", finds nothing.
    EXPECT_EQ(ReadWordClasses(voc.h(), voc.n, "deviz"), Classes{});

    // Writing again replaces.
    ASSERT_EQ(WriteWordClasses(voc.h(), voc.n, "devizul", Classes{5}), VocStatus::kOk);
    EXPECT_EQ(ReadWordClasses(voc.h(), voc.n, "devizul"), Classes{5});

    // A word without classes is stored and reads back as none.
    ASSERT_EQ(WriteWordClasses(voc.h(), voc.n, "gol", Classes{}), VocStatus::kOk);
    EXPECT_EQ(ReadWordClasses(voc.h(), voc.n, "gol"), Classes{});
}

TEST(SemnifDictionary, ClosedOrForeignFilesGiveNoClasses) {
    // A handle of 0 stands for a closed file; the read gives an empty list whatever N is passed.
    EXPECT_EQ(ReadWordClasses(0, 97, "deviz"), Classes{});
    ScopedTempDir dir("knowledge");
    test::OpenedVoc voc = test::CreateAndOpen(dir, std::string(kSemanticDictionaryFileName), 10);
    // The write of kMaxWordClasses + 5 entries still returns kOk; the read below gets back only
    // kMaxWordClasses of them.
    Classes many(kMaxWordClasses + 5, 1);
    ASSERT_EQ(WriteWordClasses(voc.h(), voc.n, "mult", many), VocStatus::kOk);
    EXPECT_EQ(ReadWordClasses(voc.h(), voc.n, "mult").size(), kMaxWordClasses);
}

} // namespace
} // namespace velunia
