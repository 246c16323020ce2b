#include "restore/diacritics_restorer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "restore/test_tables.h"
#include "context/context_data.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

// The phrases of the fixture's codes section whose words occur in order.
class FixtureFinder final : public CodeFinder {
  public:
    std::vector<int> FindCodes(std::string_view text) override {
        return text.find("de") != std::string_view::npos &&
                       text.find("la", text.find("de")) != std::string_view::npos
                   ? std::vector<int>{12}
                   : std::vector<int>{};
    }
};

class RestorerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::istringstream in(test::ContextDatFromSources(VELUNIA_TESTDATA_DIR));
        ASSERT_EQ(loader.LoadContextStream(in), ContextLoadStatus::kOk);
        restorer = std::make_unique<DiacriticsRestorer>(loader.tables(), &finder, messages);
    }

    // Narrow literals are Windows-1250, as the texts inside the program.
    std::string Restore(std::string_view typed) { return restorer->Restore(typed).text; }

    struct Row {
        std::string typed;
        std::string expected;
    };
    void Check(const std::vector<Row>& rows) {
        for (const Row& row : rows)
            EXPECT_EQ(Restore(row.typed), row.expected) << row.typed;
    }

    CollectingMessageSink messages;
    ContextLoader loader{messages};
    FixtureFinder finder;
    std::unique_ptr<DiacriticsRestorer> restorer;
};

TEST_F(RestorerTest, WordsWithOneSpelling) {
    Check({
        {"fara", "fără"},
        {"fara masina", "fără maşină"}, // two candidates written alike: no context needed
        {"si", "si"},                   // ambiguous, no rule
        {"aia", "aia"},                 // a form of another length is not taken
        {"necunoscut fara", "necunoscut fără"},
        {"", ""},
        {"?! 123 ... -- ,", "?! 123 ... -- ,"}, // no letters: unchanged
        {"fara123", "fara123"},
        {std::string(30, 'a') + " fara", std::string(30, 'a') + " fără"},
    });
}

TEST_F(RestorerTest, CaseOfTheTypedWordIsKept) {
    Check({
        {"Fara", "Fără"},
        {"FARA MASINA", "FĂRĂ MAŞINĂ"},
        {"fArA", "fĂrĂ"},
        {"Cum fara", "Cum fără"}, // "cum" in the dictionary must not lower the capital
        {"Tara mea", "Ţara mea"},
        {"O TARA", "O ŢARĂ"},
        {"Da-mi", "Dă-mi"},
        {"STRICA-TI-AS", "STRICĂ-ŢI-AŞ"},
    });
}

TEST_F(RestorerTest, ContextsTableDecides) {
    Check({
        {"tara", "ţara"},       // no case holds: the default form
        {"o tara", "o ţară"},   // "<o"
        {"de tara", "de ţară"}, // "<#prep"
        {"o mare tara", "o mare ţara"},
        {"casa sa", "casa sa"}, // "<casa"
        {"sa vina", "să vină"},
        {"ma", "mă"}, // a case with both conditions blank holds
        {"x ma", "x mă"},
        {"pana", "pană"},
        {"pana de la", "până de la"}, // "$12" to the right
    });
}

TEST_F(RestorerTest, WordsBeforeTheWordAreSeenAsRestored) {
    Check({
        {"sa tara", "să ţară"}, // "<să": "sa" was rewritten first
        {"Sa tara", "Să ţară"},
        {"pana tara", "pană ţara"},   // "pană" has no candidates, so no "#prep"
        {"peste tara", "peste ţară"}, // left as typed, it keeps its "#prep"
        {"SA TARA", "SĂ ŢARA"},       // only A-Z is lowered: "sĂ" is no "să"
    });
}

TEST_F(RestorerTest, FirstAndLastWordOfTheWindow) {
    Check({
        {"vina e a mea", "vina e a mea"},       // "vina1": the first word
        {"Ce faci. Vina e", "Ce faci. Vina e"}, // the window does not cross "."
        {"Ce faci, vina e", "Ce faci, vină e"},
        {"e sa", "e sa"}, // "sa9": the last word
        {"sa e", "să e"},
        {"e sa. Da", "e să. Da"}, // the window goes on after the word
    });
    // The window holds 14 words after the word: "de la" must end within them.
    std::string words;
    for (int i = 0; i < 12; ++i)
        words += " x";
    EXPECT_EQ(Restore("pana" + words + " de la"), "până" + words + " de la");
    EXPECT_EQ(Restore("pana" + words + " x de la"), "pană" + words + " x de la");
    // The window's text holds 1000 characters: each "lung" writes 326 (ten
    // classes), so after three of them "la" is cut out and "de la" is not
    // found to the right.
    Check({
        {"pana lung lung de la", "până lung lung de la"},
        {"pana lung lung lung de la", "pană lung lung lung de la"},
    });
}

TEST_F(RestorerTest, ExpressionsDecideByCandidateOrder) {
    Check({
        {"de fata", "de faţa"}, // the first candidate of class "#sub/f/art" after "<#prep"
        {"el fata", "el fată"}, // "#vrb" with the ending "~ta" after "<el"
        {"fata", "fata"},       // no expression accepts: as typed
        {"peste", "peste"},
    });
}

TEST_F(RestorerTest, CliticTails) {
    Check({
        {"da-mi", "dă-mi"},               // "-mi": the "#vrb/ipr" candidate, tail unchanged
        {"strica-ti-as", "strică-ţi-aş"}, // no "#vrb/inf": the only candidate, tail respelled
        {"vina-ti-as", "vina-ţi-aş"},     // the "#vrb/inf" candidate
        {"vazut-o", "văzut-o"},           // "-o": "#vrb/prt"
        {"da-o", "dă-o"},                 // "-o" without "#vrb/prt": "#vrb/ipr"
        {"da-ma", "dă-mă"},
        {"da-xyz", "da-xyz"},           // no group, ambiguous stem: as typed
        {"fara-xyz", "fără-xyz"},       // no group: the tail stays as typed
        {"nimic-ti-as", "nimic-ti-as"}, // the stem is not in the dictionary either
        {"da- mi", "da- mi"},           // a hyphen before a blank ends the word
    });
}

TEST_F(RestorerTest, Counters) {
    const RestoreResult r = restorer->Restore("fara tara peste masina x");
    EXPECT_EQ(r.counters, (RestoreCounters{5, 1, 1, 3}));
    restorer->Restore("fara");
    EXPECT_EQ(restorer->totals(), (RestoreCounters{6, 1, 1, 4}));
}

TEST_F(RestorerTest, CheckLeavesLongTextsAlone) {
    std::string text(kCheckTextLimit - 5, ' ');
    text += "fara";
    EXPECT_EQ(restorer->Check(text).text, std::string(kCheckTextLimit - 5, ' ') + "fără");
    text += " ";
    EXPECT_EQ(restorer->Check(text).text, text);
}

TEST_F(RestorerTest, TraceShowsTheWindowAndTheDecision) {
    TextTrace trace;
    restorer->SetTrace(&trace);
    restorer->Restore("de tara mea");
    const std::string& t = trace.text();
    EXPECT_NE(t.find("----------------------------\r\n"), std::string::npos);
    EXPECT_NE(t.find("Fereastra: de, #prep/simpla, (tara), mea, #pron/pos\r\n"), std::string::npos);
    EXPECT_NE(t.find("Contextul are 3 cazuri !\r\n"), std::string::npos);
    EXPECT_NE(t.find("Rezultat :\xFE"
                     "ar\xE3\r\n"),
              std::string::npos);

    trace.Clear();
    restorer->Restore("peste fata");
    EXPECT_NE(trace.text().find("Nu a fost gasit cuvantul peste in tabela de contexte !"),
              std::string::npos);
    // The candidate's class field has no blank before its "/".
    EXPECT_NE(trace.text().find("fata, #vrb/ind/3, #sub/f/art, #sub/f/art"), std::string::npos);
}

TEST_F(RestorerTest, WindowTextReadsBackAsTheSameTable) {
    TextTrace trace;
    restorer->SetTrace(&trace);
    restorer->Restore("masina de tara fara vina");
    const std::string& t = trace.text();
    const std::size_t at = t.find("Fereastra:");
    ASSERT_NE(at, std::string::npos);
    const std::string annotated = t.substr(at + 10, t.find("\r\n", at) - at - 10);
    const AnnotatedWordTable table(annotated);
    ASSERT_EQ(table.size(), 5);
    EXPECT_EQ(table.current(), 3);
    // "masina" was already rewritten: its key "maşină" has no candidates.
    EXPECT_EQ(TrimField(table.Word(1)), "ma\xBA"
                                        "in\xE3");
    EXPECT_TRUE(table.Tags(1).empty());
    EXPECT_EQ(TrimField(table.Tags(2)[0]), "#prep/simpla");
    EXPECT_EQ(TrimField(table.Word(3)), "(tara)");
    ASSERT_EQ(table.Tags(4).size(), 1u); // "fara" still as typed
    EXPECT_EQ(TrimField(table.Tags(4)[0]), "#prep");
}

} // namespace
} // namespace velunia
