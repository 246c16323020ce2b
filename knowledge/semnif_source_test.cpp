/*
 * Tests the source parser and the vocabulary builder. The source is a small UTF-8 text with a
 * class built from a lemma, a prefix and an exclusion, a group with implied classes, a class with
 * definitions, and a class built from a lemma alone. Malformed sources are checked for the line of
 * their error, and lemma markers for their round trip. Expected Windows-1250 strings are written
 * as byte escapes.
 */
#include "knowledge/semnif_source.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velunia {
namespace {

using Classes = std::set<std::int16_t>;

// The source and the dictionary's forms are UTF-8; plain literals here are
// Windows-1250.
std::string Utf8(std::u8string_view text) {
    // Reinterprets the char8_t bytes as char without changing them, so the UTF-8 text reaches the
    // parser as it is written.
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

const std::string kSource = Utf8(u8R"(# comentariu
clasa 37 tipărire
cuvinte: @tipăresc printez imprim* -imprimeu*

grup imprimantă
cuvinte: imprimantă
implica: 37 30

clasa 81 defect
definitie: NU, >*
definitie: NU, >SĂ, >MEARGĂ
cuvinte: pornește merge

clasa 30 deviz
cuvinte: @deviz
)");

class SemnifSource : public ::testing::Test {
  protected:
    void SetUp() override {
        SemanticSourceError error;
        ASSERT_TRUE(ParseSemanticSource(kSource, source_, error)) << error.line << error.text;
    }
    SemanticSource source_;
    // Maps each "@" token, as written in the source, to its forms, in the shape Vocabulary reads
    // from the unmunch output.
    std::map<std::string, std::set<std::string>> lemmas_ = {
        {Utf8(u8"@tipăresc"), {Utf8(u8"tipăresc"), Utf8(u8"tipărește")}},
        {"@deviz", {"deviz", "devizul"}},
    };
    // Sorted, as the prefix search needs; "imprim*" picks the first four, and "-imprimeu*" removes
    // two of them again.
    std::vector<std::string> word_forms_ = {"imprima", "imprimat", "imprimeu", "imprimeuri",
                                            "inel"};
};

TEST_F(SemnifSource, ReadsBlocksAndTheirLines) {
    // The comment line and the blank lines make no block; the group comes second with number 0.
    ASSERT_EQ(source_.blocks.size(), 4u);
    EXPECT_EQ(source_.blocks[0].number, 37);
    EXPECT_EQ(source_.blocks[0].name, Utf8(u8"tipărire"));
    EXPECT_EQ(source_.blocks[1].number, 0);
    EXPECT_EQ(source_.blocks[1].implied, (std::vector<int>{37, 30}));
    EXPECT_EQ(source_.blocks[2].definitions.size(), 2u);
    EXPECT_EQ(SourceLemmaTokens(source_),
              (std::vector<std::string>{Utf8(u8"@tipăresc"), "@deviz"}));
}

TEST_F(SemnifSource, WordsGetTheirClassesWithAndWithoutDiacritics) {
    SemanticVocabulary v;
    SemanticSourceError error;
    ASSERT_TRUE(BuildSemanticVocabulary(source_, lemmas_, word_forms_, v, error)) << error.text;
    const std::map<std::string, Classes> expected = {
        {"tip\xE3resc", {37}}, {"tiparesc", {37}},          {"tip\xE3re\xBAte", {37}},
        {"tipareste", {37}},   {"printez", {37}},           {"imprima", {37}},
        {"imprimat", {37}},    {"imprimant\xE3", {37, 30}}, {"imprimanta", {37, 30}},
        {"porne\xBAte", {81}}, {"porneste", {81}},          {"merge", {81}},
        {"deviz", {30}},       {"devizul", {30}},
    };
    // Equal sizes mean no extra key, such as "imprimeu" or "imprimeuri", which were excluded. Only
    // forms written with diacritics get a second, plain key.
    EXPECT_EQ(v.words.size(), expected.size());
    for (const auto& [word, classes] : expected)
        EXPECT_EQ(v.words[word], classes) << word;
}

TEST_F(SemnifSource, DefinitionsComeUpperCaseBothWaysWithTheStarExpanded) {
    SemanticVocabulary v;
    SemanticSourceError error;
    ASSERT_TRUE(BuildSemanticVocabulary(source_, lemmas_, word_forms_, v, error));
    std::multimap<int, std::string> got(v.definitions.begin(), v.definitions.end());
    // Classes 37 and 30 have no definitions, so each has one empty one. For class 81, "NU, >*"
    // expands over "merge" and the form with diacritics, and over its plain copy; "NU, >MERGE"
    // comes out once.
    const std::multimap<int, std::string> expected = {
        {37, ""},
        {81, "NU, >MERGE"},
        {81, "NU, >PORNESTE"},
        {81, "NU, >PORNE\xAATE"},
        {81, "NU, >S\xC3, >MEARG\xC3"},
        {81, "NU, >SA, >MEARGA"},
        {30, ""},
    };
    EXPECT_EQ(got, expected);
}

struct BadRow {
    std::string source;
    int line;
};

TEST(SemnifSourceErrors, MalformedLinesAreReportedWithTheirLine) {
    // The line numbers are where each parse stops: a word line before any class, a repeated
    // number, 0, five digits, no digits, an unknown keyword, a bad implied number, and a group
    // definition.
    const std::vector<BadRow> rows = {
        {"cuvinte: a\n", 1},
        {"clasa 1 a\nclasa 1 b\n", 2},
        {"clasa 0 zero\n", 1},
        {"clasa 12345 mare\n", 1},
        {"clasa x\n", 1},
        {"clasa 5 a\nvorbe: x\n", 2},
        {"clasa 5 a\nimplica: x\n", 2},
        {"grup g\ndefinitie: A\n", 2},
    };
    for (const BadRow& row : rows) {
        SemanticSource source;
        SemanticSourceError error;
        EXPECT_FALSE(ParseSemanticSource(row.source, source, error)) << row.source;
        EXPECT_EQ(error.line, row.line) << row.source;
    }
}

TEST(SemnifSourceErrors, TokensThatGiveNoFormStopTheBuild) {
    for (const std::string text :
         {"clasa 5 a\ncuvinte: @necunoscut\n", "clasa 5 a\ncuvinte: zzz*\n"}) {
        SemanticSource source;
        SemanticSourceError error;
        ASSERT_TRUE(ParseSemanticSource(text, source, error));
        SemanticVocabulary v;
        EXPECT_FALSE(BuildSemanticVocabulary(source, {}, {"abc"}, v, error)) << text;
        EXPECT_EQ(error.line, 1);
    }
}

TEST(SemnifLemmaMarkers, SurviveTheRoundTripAndSelectDictionaryLines) {
    EXPECT_EQ(LemmaMarker("@calculator/P"), "@@@calculator|P");
    EXPECT_EQ(LemmaOfMarker("@@@calculator|P\r"), "@calculator/P");
    EXPECT_EQ(LemmaOfMarker("calculator"), "");
    const std::multimap<std::string, std::string> dic = {
        {"calculator", "calculator/P"}, {"calculator", "calculator/Q"}, {"mut", "mut/K"}};
    EXPECT_EQ(LemmaDictionaryLines("@calculator", dic),
              (std::vector<std::string>{"calculator/P", "calculator/Q"}));
    // An unknown lemma gives no line, which makes the lemmas command fail.
    EXPECT_EQ(LemmaDictionaryLines("@calculator/Q", dic), std::vector<std::string>{"calculator/Q"});
    EXPECT_EQ(LemmaDictionaryLines("@lipsa", dic), std::vector<std::string>{});
}

} // namespace
} // namespace velunia
