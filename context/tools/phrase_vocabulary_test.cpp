/*
 * Builds the expression vocabulary in a temporary folder and reads it back through the phrase
 * store and the word index, then checks that a folder that does not exist is reported as a failure
 * with a message.
 */
#include "context/tools/phrase_vocabulary.h"

#include <gtest/gtest.h>

#include "base/path.h"
#include "base/temp_dir.h"
#include "context/context_data.h"
#include "context/context_phrase_store.h"
#include "vocab/voc_index.h"
#include "vocab/voc_word_list.h"

namespace velunia {
namespace {

TEST(PhraseVocabulary, StoresEveryPhraseAndIndexesItsWords) {
    ScopedTempDir folder("context");
    const std::string dir = folder.str();
    // Only codes 12 and 13 are phrases: the blank and the non-numeric lines are skipped and 501 is
    // outside the phrase range.
    const std::vector<std::string> codes = {"12 de la", "", "13 pe langa, casa", "501 mare mic",
                                            "nu e cod"};
    const PhraseVocabularyResult built = BuildPhraseVocabulary(codes, dir);
    ASSERT_TRUE(built.ok) << built.message;
    EXPECT_EQ(built.phrases, 2);
    // Built twice: the files are made anew.
    ASSERT_TRUE(BuildPhraseVocabulary(codes, dir).ok);

    VocOpened store = FileOpen(JoinPath(dir, kExpressionStoreFileName));
    ASSERT_EQ(store.status, VocFileStatus::kOk);
    ScopedVocFile store_file(store.handle);
    std::string phrase;
    ASSERT_EQ(ReadStoredPhrase(store.handle, store.n, 13, phrase), VocStatus::kOk);
    EXPECT_EQ(phrase, "pe langa, casa");
    // 501 was skipped when building, so the store does not hold it.
    EXPECT_EQ(ReadStoredPhrase(store.handle, store.n, 501, phrase), VocStatus::kNotFound);

    VocOpened index_file = FileOpen(JoinPath(dir, kExpressionIndexFileName));
    ASSERT_EQ(index_file.status, VocFileStatus::kOk);
    ScopedVocFile index_handle(index_file.handle);
    VocIndex index;
    index.file = index_file.handle;
    index.n = index_file.n;
    index.list_id = kExpressionIndexListId;
    ASSERT_EQ(VocLoadWordList(index), WordListStatus::kOk);
    std::vector<std::int32_t> ids(10);
    std::int32_t count = 0;
    // Index words are looked up upper case and blank-padded to 12 bytes; LA finds only code 12 and
    // CASA only code 13, so the comma did not keep casa from being indexed as its own word.
    ASSERT_EQ(IndexLookup(index, "LA          ", 12, ids, count), IndexLookupStatus::kOk);
    EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + count),
              std::vector<std::int32_t>{12});
    count = 0;
    ASSERT_EQ(IndexLookup(index, "CASA        ", 12, ids, count), IndexLookupStatus::kOk);
    EXPECT_EQ(std::vector<std::int32_t>(ids.begin(), ids.begin() + count),
              std::vector<std::int32_t>{13});
}

TEST(PhraseVocabulary, UnwritableFolderIsReported) {
    // The nested folder does not exist, so creating the temporary files fails and the result
    // carries the message.
    const PhraseVocabularyResult built =
        BuildPhraseVocabulary({"12 de la"}, JoinPath(ScopedTempDir("context").str(), "nu/exista"));
    EXPECT_FALSE(built.ok);
    EXPECT_FALSE(built.message.empty());
}

} // namespace
} // namespace velunia
