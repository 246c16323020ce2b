#include "language/dictionary_select.h"

#include "language/romanian_word.h"

#include "language/test_utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace velunia::language {
namespace {

// key -> spellings in record order
std::map<std::string, std::vector<std::string>>
ByKey(const std::vector<DictionaryRecord>& records) {
    std::map<std::string, std::vector<std::string>> out;
    for (const DictionaryRecord& r : records) {
        auto& forms = out[r.key];
        if (std::find(forms.begin(), forms.end(), r.form) == forms.end()) forms.push_back(r.form);
    }
    return out;
}

class DictionarySelect : public ::testing::Test {
  protected:
    void SetUp() override {
        forms.AddSpellingForms(
            U8(u8"în\nin\nşi\nsi\nca\ncă\ncasa\ncasă\npeste\npeşte\nde\nşterge\n"
               u8"Brăila\nştefan\nŞtefan\ndă-mi\nţară\nţara\ntara\ndă\nda\nspune\n"));
        forms.AddAnalyserDump(
            U8(u8"0\t1\tspune\tspune\t0\n1\t2\tε\t<vblex><imp><p2><sg>\t0\n2\t0\n"));
        counts.AddLines(
            U8(u8"Fişierul este în dosar şi în listă\n"
               u8"în în în în în în în în în în în în în în în în în în în în în în în în în în în "
               u8"în în în în în în în în în în în în în în în în în în în în în în în în în în în "
               u8"în în în în în în în în în în în în în în în în în în în în în în în în în în în "
               u8"în în în în în în în în în în în în în în în în în în în în în în în în în în în "
               u8"în în în în în în în în în în în în în în în în în în în în în in\n"
               u8"ca să şi că ca ca că\n"
               u8"peste tot peste tot peste tot peste tot peste tot peste tot\nşi şi şi şi şi\n"
               u8"spune ceva şi Brăila\n"));
    }
    FormTable forms;
    CorpusCounts counts;
};

TEST_F(DictionarySelect, KeepsWhatHelpsAndDropsWhatSpoils) {
    SelectionOptions options;
    SelectionReport report;
    const auto records = SelectDictionary(forms, counts, options, report);
    const auto byKey = ByKey(records);

    EXPECT_EQ(byKey.at("in"), std::vector<std::string>{"în"}); // the plant is rare beside "în"
    EXPECT_EQ(byKey.at("si"), std::vector<std::string>{"şi"}); // unseen "si" beside a seen "şi"
    EXPECT_EQ(byKey.at("ca"),
              (std::vector<std::string>{"ca", "că"})); // both frequent, most frequent first
    EXPECT_FALSE(byKey.count("peste"));                // the corpus writes only "peste"
    EXPECT_FALSE(byKey.count("de"));                   // no diacritic: no record
    EXPECT_EQ(byKey.at("spune"), std::vector<std::string>{"spune"}); // a verb stem for "-ţi", "-mă"
    EXPECT_FALSE(byKey.count("da-mi")); // hyphenated and unseen: stem and tail do it
    EXPECT_EQ(byKey.at("stefan"),
              std::vector<std::string>{"ştefan"}); // the name gives way to the word
    EXPECT_EQ(byKey.at("braila"),
              std::vector<std::string>{"Brăila"}); // a name with no word beside it
    // An unseen key whose endings the corpus cannot tell: the plain spelling
    // first, so that restoration leaves the word as typed.
    EXPECT_EQ(byKey.at("tara"), (std::vector<std::string>{"tara", "ţara", "ţară"}));
    EXPECT_EQ(byKey.at("casa").size(), 2u);
    EXPECT_GE(report.rareDropped, 1u);
    EXPECT_EQ(report.records, records.size());

    // Sorted by the blank-padded key; the records of a key stay together.
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::string a = records[i - 1].key, b = records[i].key;
        a.resize(kWordWidth, ' ');
        b.resize(kWordWidth, ' ');
        EXPECT_LE(a, b);
    }
}

TEST_F(DictionarySelect, HandListsAndTheLimit) {
    SelectionOptions options;
    options.drop = {"că"};
    options.keep = {"peşte"};
    SelectionReport report;
    auto byKey = ByKey(SelectDictionary(forms, counts, options, report));
    EXPECT_FALSE(byKey.count("ca")); // only "ca" left: no record needed
    EXPECT_EQ(byKey.at("peste"), (std::vector<std::string>{"peste", "peşte"}));
    EXPECT_EQ(report.handDropped, 1u);

    options = SelectionOptions{};
    options.limit = 3;
    const auto few = SelectDictionary(forms, counts, options, report);
    EXPECT_LE(few.size(), 3u);
    // The most frequent key the corpus has comes first.
    EXPECT_TRUE(ByKey(few).count("in"));
}

TEST(DictionaryChoice, OtherFormsOfAWordStayAndMarkedSpellingsComeFirst) {
    FormTable forms;
    forms.AddSpellingForms(U8(u8"hartă\nharta\nhărţi\nas\naş\nîn\nin\n"));
    CorpusCounts counts;
    // Labels show only "hartă"; the corpus never writes "aş", and "in" only
    // once beside many "în".
    std::string corpus;
    for (int i = 0; i < 60; ++i)
        corpus += U8(u8"Hartă nouă în dosar\n");
    corpus += U8(u8"Paste as new in place\n");
    counts.AddLines(corpus);

    SelectionOptions options;
    options.keep = {"aş"};
    options.first = {"aş"};
    SelectionReport report;
    const auto byKey = ByKey(SelectDictionary(forms, counts, options, report));
    const struct {
        const char* key;
        std::vector<std::string> spellings;
    } rows[] = {
        {"harta", {"hartă", "harta"}}, // the article: another form, not a rare homograph
        {"as", {"aş", "as"}},          // marked to go first though the corpus lacks it
        {"in", {"în"}},                // a rare homograph still goes
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(byKey.count(row.key)) << row.key;
        EXPECT_EQ(byKey.at(row.key), row.spellings) << row.key;
    }
}

TEST(DictionaryRecords, FormatAndParseRoundTrip) {
    const DictionaryRecord r{"da-mi", "dă-mi", "#vrb/ipr"};
    const std::string line = FormatRecord(r);
    ASSERT_EQ(line.size(), 100u);
    EXPECT_EQ(line.substr(0, 6), "da-mi ");
    EXPECT_EQ(line.substr(25, 5), "dă-mi");
    EXPECT_EQ(line.substr(50, 8), "#vrb/ipr");
    const auto back = ParseRecords(line + "\r\n" + "short\n" + FormatRecord({"x", "ţ", ""}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].key, r.key);
    EXPECT_EQ(back[0].form, r.form);
    EXPECT_EQ(back[0].classText, r.classText);
    EXPECT_EQ(back[1].form, "ţ");
    EXPECT_EQ(back[1].classText, "");
}

} // namespace
} // namespace velunia::language
