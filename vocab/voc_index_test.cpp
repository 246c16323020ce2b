/*
 * Tests word indexes against a VOC file created for each test, with list 1 attached and its word
 * list loaded. Helpers list the index's words trimmed and run lookups into a 1000-slot id buffer
 * cut down to the count. Another helper reads a word's raw posting block straight from the file,
 * so untouched blocks can be compared byte for byte. The tests cover moving a record between
 * words, first-word markers, prefix and equivalent lookups, header marks across reopenings, and a
 * randomized comparison with an in-memory model and a reloaded word list.
 */
#include "vocab/voc_index.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "text/fixed_field.h"
#include "text/split_words.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_store.h"
#include "vocab/voc_test_support.h"

namespace velunia {
namespace {

// Words as the index stores them, in 12-byte fields.
std::string Pad(const std::string& w) { return PadField(w, 12); }

class Index : public ::testing::Test {
  protected:
    void SetUp() override {
        f_ = test::CreateAndOpen(dir_, "SEMNIF.VOC", 500);
        Attach(index_, f_.h(), f_.n);
    }
    static void Attach(VocIndex& index, VocHandle file, std::int32_t n) {
        index.file = file;
        index.n = n;
        index.list_id = 1;
        // A fatal assertion inside this void helper returns only from Attach, so the calling test
        // goes on after a failure here.
        ASSERT_EQ(VocLoadWordList(index), WordListStatus::kOk);
    }

    void Update(std::int32_t record, const std::string& old_text, const std::string& new_text) {
        ASSERT_EQ(IndexUpdate(index_, record, old_text, new_text, SplitTextWords),
                  IndexUpdateStatus::kOk);
    }

    std::vector<std::string> Words() const {
        std::vector<std::string> out;
        for (std::int32_t p = 1; p <= index_.count; ++p)
            out.emplace_back(TrimField(index_.WordAt(p)));
        return out;
    }

    std::vector<std::int32_t> Lookup(const std::string& word, int prefix,
                                     IndexLookupStatus expected = IndexLookupStatus::kOk,
                                     std::size_t capacity = 1000) {
        std::vector<std::int32_t> ids(capacity);
        std::int32_t count = 0;
        EXPECT_EQ(IndexLookup(index_, Pad(word), prefix, ids, count), expected) << word;
        // count is how many ids the lookup filled, so the vector shrinks to exactly the result.
        ids.resize(static_cast<std::size_t>(count));
        return ids;
    }

    std::string RawBlock(const std::string& word) {
        // The block is keyed by PostingKey(1, word, 1) and read as 16 key bytes with method 5; an
        // empty string stands for a block that is not there.
        std::string value = PostingKey(1, word, 1);
        return VocRead(value, 16, f_.n, f_.h(), kVocHashText).status == VocStatus::kOk ? value : "";
    }

    ScopedTempDir dir_{"vocab"};
    test::OpenedVoc f_;
    VocIndex index_;
};

TEST_F(Index, ChangedTextMovesTheRecordBetweenWordsOnly) {
    Update(7, "", "alfa beta");
    EXPECT_EQ(Words(), (std::vector<std::string>{"=", "ALFA", "BETA"}));
    const std::string beta = RawBlock("BETA");
    const std::string all = RawBlock("=");

    // Only ALFA leaves and only GAMA enters; BETA and "=" are in both texts, so their blocks must
    // stay byte-identical.
    Update(7, "alfa beta", "beta gama");
    EXPECT_EQ(Words(), (std::vector<std::string>{"=", "BETA", "GAMA"}));
    EXPECT_EQ(Lookup("ALFA", -1), std::vector<std::int32_t>{});
    EXPECT_EQ(Lookup("GAMA", -1), std::vector<std::int32_t>{7});
    EXPECT_EQ(RawBlock("ALFA"), "") << "its only posting went, and its entry block with it";
    EXPECT_EQ(RawBlock("BETA"), beta) << "BETA is not touched";
    EXPECT_EQ(RawBlock("="), all) << "\"=\" is not touched";
}

TEST_F(Index, FirstWordOfTheTextBecomesTheMarkerWhateverItsCase) {
    Update(5, "", "casa mare");
    // Both words are in both texts; each word's marker is the record whose text starts with it.
    Update(6, "", "mare casa");
    PostingReader reader;
    std::int32_t marker = 0;
    ASSERT_EQ(PostingOpen(reader, index_, Pad("CASA"), marker), PostingStatus::kOk);
    EXPECT_EQ(marker, 5);
    ASSERT_EQ(PostingOpen(reader, index_, Pad("MARE"), marker), PostingStatus::kOk);
    EXPECT_EQ(marker, 6);
}

TEST_F(Index, PrefixLookupsGatherEveryWordThatBeginsSo) {
    Update(1, "", "cas");
    Update(2, "", "casa");
    Update(3, "", "case casa");
    Update(4, "", "castel");
    Update(5, "", "cat bar");
    Update(6, "", "bar");
    const std::vector<std::int32_t> cas = {1, 2, 3, 4};
    // CAS with prefix 3 gathers CAS, CASA, CASE and CASTEL, but not CAT, whose third byte differs.
    EXPECT_EQ(Lookup("CAS", 3), cas);
    EXPECT_EQ(Lookup("CASA", 3), cas) << "words before the query that share the prefix count too";
    EXPECT_EQ(Lookup("CASX", -3), cas) << "an absent word with a negative prefix";
    EXPECT_EQ(Lookup("CASA", -1), (std::vector<std::int32_t>{2, 3})) << "the word alone";
    EXPECT_EQ(Lookup("CASA", 12), (std::vector<std::int32_t>{2, 3}));
    // With two bytes CAT joins too and brings record 5, while BAR's record 6 stays out.
    EXPECT_EQ(Lookup("CA", 2), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Lookup("CAZ", 12), std::vector<std::int32_t>{});
    // "=" holds every record whose text had a word.
    EXPECT_EQ(Lookup("=", -1), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    // Ten places for the twelve numbers of two words.
    for (std::int32_t r = 10; r < 18; ++r)
        Update(r, "", "cas");
    // CAS holds 1 and 10..17 and CASA holds 2 and 3. The merge of CASA overflows, keeping the ten
    // smallest, and the lookup stops there, so CASE and CASTEL, with record 4, are never merged.
    EXPECT_EQ(Lookup("CAS", 3, IndexLookupStatus::kOverflow, 10),
              (std::vector<std::int32_t>{1, 2, 3, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(Index, EquivalentWordsAreLookedUpToo) {
    Update(1, "", "auto");
    Update(2, "", "masina");
    Update(3, "", "autoturism");
    Update(4, "", "tren");
    // Two rows of five 12-byte slots: AUTO with MASINA, AUTOTURISM, a repeat of AUTO and a blank,
    // then VEHICUL with TREN and blanks. The heads are in sorted order.
    const std::string table = Pad("AUTO") + Pad("MASINA") + Pad("AUTOTURISM") + Pad("AUTO") +
                              Pad("") + Pad("VEHICUL") + Pad("TREN") + Pad("") + Pad("") + Pad("");
    index_.equivalents = table;
    index_.equivalent_rows = 2;
    // AUTO's row brings in records 2 and 3, and the repeated head is merged once.
    EXPECT_EQ(Lookup("AUTO", -1), (std::vector<std::int32_t>{1, 2, 3}));
    // VEHICUL agrees with no indexed word, so the fallback merges its row, and TREN yields 4.
    EXPECT_EQ(Lookup("VEHICUL", 12), (std::vector<std::int32_t>{4})) << "not indexed itself";
    // TREN is indexed but heads no row, so only its own postings count.
    EXPECT_EQ(Lookup("TREN", 12), (std::vector<std::int32_t>{4}));
}

TEST_F(Index, EmptyIndexLookupFails) {
    EXPECT_EQ(Lookup("ALFA", 12, IndexLookupStatus::kFailed), std::vector<std::int32_t>{});
    EXPECT_STREQ(IndexLookupStatusName(IndexLookupStatus::kOverflow), "kOverflow");
    EXPECT_STREQ(IndexUpdateStatusName(IndexUpdateStatus::kWordArrayFailed), "kWordArrayFailed");
}

TEST_F(Index, HeaderMarks) {
    VocHeader header;
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    // The saved mark is set by hand so the test can watch the first update clear it.
    header.set_list_saved(1, true);
    ASSERT_EQ(WriteVocHeader(f_.h(), header), VocStatus::kOk);
    EXPECT_FALSE(header.index_marked());

    Update(1, "", "unu");
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    EXPECT_TRUE(header.index_marked()) << "byte 29 is \"5\" once the index has words";
    EXPECT_EQ(header.bytes()[29], '5');
    EXPECT_FALSE(header.list_saved(1)) << "the saved parts are no longer trusted";

    // Cleared once per opening of the file.
    header.set_list_saved(1, true);
    ASSERT_EQ(WriteVocHeader(f_.h(), header), VocStatus::kOk);
    // In the same opening, DOI enters the array, yet the mark set again by hand survives because
    // list 1 was already cleared once.
    Update(2, "", "doi");
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    EXPECT_TRUE(header.list_saved(1));
    // A second opening has its own record of cleared marks, so the update through it clears the
    // mark again; the header is read back through the first handle.
    VocOpened again = FileOpen(f_.path);
    ASSERT_EQ(again.status, VocFileStatus::kOk);
    ScopedVocFile guard(again.handle);
    VocIndex other;
    Attach(other, again.handle, again.n);
    ASSERT_EQ(IndexUpdate(other, 3, "", "trei", SplitTextWords), IndexUpdateStatus::kOk);
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    EXPECT_FALSE(header.list_saved(1));
    // A change that adds no word to the array leaves the mark alone.
    header.set_list_saved(1, true);
    ASSERT_EQ(WriteVocHeader(f_.h(), header), VocStatus::kOk);
    // TREI is already in the array, so the word array does not change.
    ASSERT_EQ(IndexUpdate(other, 4, "", "trei", SplitTextWords), IndexUpdateStatus::kOk);
    ASSERT_EQ(ReadVocHeader(f_.h(), header), VocStatus::kOk);
    EXPECT_TRUE(header.list_saved(1));
}

TEST_F(Index, RandomUpdatesAgreeWithAModelAndTheRebuiltList) {
    const std::vector<std::string> vocabulary = {"12",   "15",   "140", "7",    "77", "300", "31",
                                                 "3100", "casa", "cal", "mare", "ab", "abc", "z"};
    // A fixed seed makes failures reproduce.
    std::mt19937 rng(2718);
    std::map<std::int32_t, std::string> texts;
    for (int op = 0; op < 600; ++op) {
        const std::int32_t record = 1 + static_cast<std::int32_t>(rng() % 150);
        std::string text;
        // Texts get zero to four words, so both empty texts and repeated words occur.
        for (std::uint32_t i = rng() % 5; i > 0; --i)
            text += vocabulary[rng() % vocabulary.size()] + " ";
        Update(record, texts[record], text);
        texts[record] = text;
    }
    // The model: word -> records.
    std::map<std::string, std::set<std::int32_t>> model;
    for (const auto& [record, text] : texts) {
        WordArray words(kIndexMaxWords, 12);
        SplitTextWords(text, words);
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::string w(TrimField(words.Field(i)));
            for (char& c : w)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            model[w].insert(record);
            // "=" is added only inside the loop, so a text with no words is posted nowhere, as in
            // IndexWords.
            model["="].insert(record);
        }
    }
    std::vector<std::string> expected_words;
    for (const auto& [word, records] : model)
        expected_words.push_back(word);
    EXPECT_EQ(Words(), expected_words);
    for (const auto& [word, records] : model) {
        EXPECT_EQ(Lookup(word, -1), std::vector<std::int32_t>(records.begin(), records.end()))
            << word;
    }
    // The list rebuilt from the file (its saved mark was cleared) is the same.
    VocIndex reloaded;
    // Attach loads the list from the file into a new VocIndex, so any drift between the file's
    // blocks and the in-memory array would show here.
    Attach(reloaded, f_.h(), f_.n);
    std::vector<std::string> reloaded_words;
    for (std::int32_t p = 1; p <= reloaded.count; ++p)
        reloaded_words.emplace_back(TrimField(reloaded.WordAt(p)));
    EXPECT_EQ(reloaded_words, expected_words);
}

} // namespace
} // namespace velunia
