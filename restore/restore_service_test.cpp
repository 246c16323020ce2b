/*
 * Runs RestoreService end to end on a temporary program folder. The folder gets a context.dat
 * assembled from the fixture sources, a phrase vocabulary built from the codes section, and a
 * semantic dictionary file. The first test checks that loading reports nothing and that the stored
 * phrase "$12" steers restoration. The second test checks the failure messages for an empty
 * folder, and that both a failed service and an unloaded one return the text unchanged.
 */
#include "restore/restore_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/path.h"
#include "base/temp_dir.h"
#include "restore/test_tables.h"
#include "context/tools/context_source.h"
#include "context/tools/phrase_vocabulary.h"

namespace velunia {
namespace {

// A program folder made from the fixture sources, as the data build makes it.
std::string FillProgramFolder(const ScopedTempDir& dir) {
    const std::string fixtures = VELUNIA_TESTDATA_DIR;
    std::ofstream(dir.File("context.dat"), std::ios::binary)
        << test::ContextDatFromSources(fixtures);
    const SectionLines codes =
        ReadSectionSource(ContextSection::kCodes, test::FileBytes(JoinPath(fixtures, "codes.txt")));
    // The phrase vocabulary is what lets the VocCodeFinder find "$12" in the questions.
    EXPECT_TRUE(BuildPhraseVocabulary(codes.lines, dir.str()).ok);
    EXPECT_EQ(VocCreate(kSemanticDictionaryFileName, dir.str(), 100), VocFileStatus::kOk);
    return dir.str();
}

TEST(RestoreService, LoadsTheProgramFolderAndRestoresWithStoredPhrases) {
    CollectingMessageSink messages;
    RestoreService service(messages);
    ScopedTempDir dir("restore");
    EXPECT_EQ(service.Load(FillProgramFolder(dir)), ContextLoadStatus::kOk);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(service.loader().vocabularies().indexLoaded);
    // "$12" ("de la") is found through expr_din_contexte.voc and .dat.
    EXPECT_EQ(service.Check("pana de la").text, "până de la");
    // "la de" does not contain the phrase "de la" in order, so "pana" is restored differently.
    EXPECT_EQ(service.Check("pana la de").text, "pană la de");
    EXPECT_EQ(service.Check("Tara mea").text, "Ţara mea");
    // The totals accumulate over the three checks: 3 + 3 + 2 = 8 words.
    EXPECT_EQ(service.totals().words, 8);
}

TEST(RestoreService, WithoutDataEveryQuestionStaysAsTyped) {
    CollectingMessageSink messages;
    RestoreService service(messages);
    ScopedTempDir empty("restore");
    EXPECT_EQ(service.Load(empty.str()), ContextLoadStatus::kOpenFailed);
    // Loading goes on after context.dat fails to open, so the second file reports its own error.
    ASSERT_EQ(messages.messages.size(), 2u); // context.dat, then sabcuv.dat
    EXPECT_EQ(messages.messages[0].text, "Eroare open context.dat:");
    const RestoreResult r = service.Check("fara tara");
    EXPECT_EQ(r.text, "fara tara");
    EXPECT_EQ(r.counters.words, 2);
    // Before any loading the service is usable as well.
    RestoreService unloaded(messages);
    EXPECT_EQ(unloaded.Check("fara").text, "fara");
}

} // namespace
} // namespace velunia
