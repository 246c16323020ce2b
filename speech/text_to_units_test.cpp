#include "speech/text_to_units.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "speech/junction_names.h"
#include "speech/test_voice.h"

namespace velunia {
namespace {

using test::IndexOfNames;
using test::LoadUnitNames;

std::vector<std::string> FixtureNames() { return LoadUnitNames("front_end_units.txt"); }

const UnitIndex& Fixture() {
    static const UnitIndex index = IndexOfNames(FixtureNames());
    return index;
}

// The fixture voice with a few more units.
UnitIndex FixturePlus(const std::vector<std::string>& extra) {
    std::vector<std::string> names = FixtureNames();
    names.insert(names.end(), extra.begin(), extra.end());
    return IndexOfNames(names);
}

struct Row {
    std::string text; // Windows-1250
    std::string units;
};

void CheckRows(const std::vector<Row>& rows, const UnitLookup& voice) {
    for (const Row& row : rows)
        EXPECT_EQ(TextToUnits(row.text, voice), row.units) << "text: \"" << row.text << "\"";
}

TEST(TextToUnits, FixtureVoiceHoldsWhatTheTestsNeed) {
    ASSERT_GE(FixtureNames().size(), 60u);
    EXPECT_GT(Fixture().Find("cc-a"), 0);
    EXPECT_GT(Fixture().Find("pauza-250ms"), 0);
    EXPECT_LE(Fixture().Find("o"), 0);
}

TEST(TextToUnits, NamesJunctionsOfWords) {
    CheckRows(
        {
            {"casa", "cc-a a-s s-aa"},
            {"la", "ll-aa"},
            {"ceas", "cece-a a-ss"},   // first phone a digraph, "as" is none
            {"real", "rr-e e-a a-ll"}, // "ea" at 2 is a hiatus in "real..."
            {"rea", "rr-eaea"},        // one phone "ea", doubled at the end
            {"face", "ff-a a-cece"},   // a digraph as the last phone
            {"ochi", "oo-ch ch-ii"},
            {"ceea", "cece-eaea"},
            {"merge", "mm-e e-r r-gege"},
            {"CASA", "cc-a a-s s-aa"},               // lower-cased first
            {"  casa la  ", "cc-a a-s s-aa  ll-aa"}, // two blanks between words
        },
        Fixture());
}

TEST(TextToUnits, FutureAuxiliaryTakesTheVariantOfTheLastJunction) {
    CheckRows(
        {
            {"va merge", "vv-aa  mm-e e-r r-gege1"},
            {"veţi merge", "vv-e e-ţ ţ-ii  mm-e e-r r-gege1"},
            {"merge va", "mm-e e-r r-gege  vv-aa"}, // only after the auxiliary
            {"la merge", "ll-aa  mm-e e-r r-gege"},
        },
        Fixture());
    // Without the variant in the voice the plain junction is used.
    const UnitIndex plain = IndexOfNames({"vv-aa", "mm-e", "e-r", "r-gege"});
    EXPECT_EQ(TextToUnits("va merge", plain), "vv-aa  mm-e e-r r-gege");
}

TEST(TextToUnits, SimplifiesBorrowedSpellingsFirst) {
    CheckRows(
        {
            {"photo", "ff-o o-t t-oo"},
            {"rock", "rr-o o-cc"},
            {"thema", "tt-e e-m m-aa"},
        },
        Fixture());
}

TEST(TextToUnits, WholeWordUnitsComeFirst) {
    CheckRows(
        {
            {"doi", "doi"},
            {"a", "a"}, // a letter is a whole-word unit
            {"o", ""},  // one phone, not in the voice
            {"casa doi la", "cc-a a-s s-aa doi  ll-aa"},
            {"2", "doi"}, // numerals read as words
            {"casa\r\nla", "cc-a a-s s-aa pauza-250ms pauza-250ms  ll-aa"},
        },
        Fixture());
    const UnitIndex with_o = FixturePlus({"o", "casa"});
    EXPECT_EQ(TextToUnits("o", with_o), "o");
    EXPECT_EQ(TextToUnits("casa", with_o), "casa");
}

TEST(TextToUnits, HyphenatedWordsAreLookedUpWholeThenWithoutHyphens) {
    CheckRows({{"s-au", "ss-a a-uu"}}, Fixture());
    EXPECT_EQ(TextToUnits("s-au", FixturePlus({"s-au"})), "s-au");
    // "s-a" is also the name of the inner junction s-a, which holds only the
    // halves of both sounds: the word is read as "sa".
    CheckRows({{"s-a", "ss-aa"}}, Fixture());
}

TEST(TextToUnits, WordWithAMissingJunctionIsSpelled) {
    CheckRows(
        {
            {"mesa", "m e s a"}, // "mm-e" is there, "e-s" is not
            {"xoz", "x z"},      // the voice has no "o"
            {"casa mesa", "cc-a a-s s-aa  m e s a"},
        },
        Fixture());
}

TEST(TextToUnits, EmptyAndBlankTextsGiveNothing) {
    CheckRows({{"", ""}, {"     ", ""}, {".,;!?", ""}}, Fixture());
}

TEST(TextToUnits, OutputStopsAtTheLastWholeNameWithin2000Characters) {
    std::string text;
    for (int i = 0; i < 250; ++i)
        text += "casa ";
    const std::string units = TextToUnits(text, Fixture());
    EXPECT_LE(units.size(), kUtteranceMax);
    EXPECT_GT(units.size(), kUtteranceMax - 16);
    EXPECT_NE(units.back(), ' ');
    // Every name of the list is a unit of the voice: none was cut.
    std::size_t i = 0;
    while (i < units.size()) {
        while (i < units.size() && units[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < units.size() && units[i] != ' ')
            ++i;
        const std::string name = units.substr(start, i - start);
        EXPECT_GT(Fixture().Find(name), 0) << name;
    }
}

TEST(TextToUnits, LongTextIsReadFromItsFirst2000Characters) {
    std::string text(1996, ' ');
    text += "casa la"; // "casa" ends at 1999, "la" lies beyond 2000
    EXPECT_EQ(TextToUnits(text, Fixture()), "cc-a a-s s-aa");
}

TEST(SpeechTokens, NumeralsBecomeWords) {
    struct TokenRow {
        std::string text;
        std::vector<std::string> tokens;
    };
    const std::vector<TokenRow> rows = {
        {"12", {"doisprezece"}},
        {"2000", {"două", "mii"}},
        {"21000", {"douăzeci", "şi", "unu", "de", "mii"}},
        {"1000000", {"un", "milion"}},
        {"2500000", {"două", "milioane", "cinci", "sute", "de", "mii"}},
        {"3,05", {"trei", "virgulă", "zero", "cinci"}},
        {"10:30", {"zece", "două", "puncte", "treizeci"}},
        {"-7", {"şapte"}}, // the splitter drops a sign that joins no letters
        {"1234567890", {"err"}},
        {"pagina 3 din 12", {"pagina", "trei", "din", "doisprezece"}},
    };
    for (const TokenRow& row : rows)
        EXPECT_EQ(SpeechTokens(row.text), row.tokens) << row.text;
}

TEST(SpeechTokens, At300WordsANumeralThatWouldPassTheLimitStays) {
    std::string text;
    for (int i = 0; i < 296; ++i)
        text += "la ";
    // 296 words + "2000" as two words fits (298); "2500000" would need six.
    const std::vector<std::string> tokens = SpeechTokens(text + "2000 2500000 la");
    ASSERT_EQ(tokens.size(), 300u);
    EXPECT_EQ(tokens[296], "două");
    EXPECT_EQ(tokens[297], "mii");
    EXPECT_EQ(tokens[298], "2500000");
    EXPECT_EQ(tokens[299], "la");
    // The voice has no digits: the numeral left as it is says nothing, and
    // the rest of the utterance is still spoken.
    std::string letters;
    for (int i = 0; i < 296; ++i)
        letters += "a ";
    const std::string units = TextToUnits(letters + "2000 2500000 la", Fixture());
    EXPECT_LT(units.size(), kUtteranceMax);
    EXPECT_EQ(units.find('2'), std::string::npos);
    EXPECT_EQ(units.substr(units.size() - 7), "  ll-aa");

    std::string many;
    for (int i = 0; i < 400; ++i)
        many += "casa ";
    EXPECT_EQ(SpeechTokens(many).size(), kSpeechTokensMax);
}

TEST(UnitsOfWord, ReportsHowTheWordIsRead) {
    EXPECT_EQ(UnitsOfWord("casa", "", Fixture()).reading, WordReading::kJunctions);
    EXPECT_EQ(UnitsOfWord("doi", "", Fixture()).reading, WordReading::kWholeUnit);
    EXPECT_EQ(UnitsOfWord("mesa", "", Fixture()).reading, WordReading::kLetters);
    EXPECT_EQ(UnitsOfWord("o", "", Fixture()).reading, WordReading::kSilent);
    EXPECT_EQ(UnitsOfWord("", "", Fixture()).reading, WordReading::kSilent);
    const WordUnits merge = UnitsOfWord("merge", "va", Fixture());
    EXPECT_EQ(merge.names, (std::vector<std::string>{"mm-e", "e-r", "r-gege1"}));
}

TEST(UnitsOfWord, WordsLongerThanAListNameAreNotTakenWhole) {
    // 13 letters: the back end would look for its first 12 and fail.
    const UnitIndex voice = FixturePlus({"aaaaaaaaaaaaa"});
    EXPECT_NE(UnitsOfWord("aaaaaaaaaaaaa", "", voice).reading, WordReading::kWholeUnit);
}

} // namespace
} // namespace velunia
