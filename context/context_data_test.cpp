/*
 * Tests ContextLoader end to end. Plain and Encipher build context.dat bytes from plain sections
 * whose counts always match their sizes. These bytes are loaded from memory through
 * LoadContextStream, or from a temporary folder through Load. In the folder, VocCreate makes the
 * three VOC files and a flag can leave them absent. The cases cover filled tables, an empty file,
 * missing files, a cut section, an empty expression, bad counts, a failed allocation and the
 * dictionary limit. Each case checks the status, what the tables kept and the messages collected.
 */
#include "context/context_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/temp_dir.h"
#include "context/context_cipher.h"
#include "text/fixed_field.h"

namespace velunia {
namespace {

using Lines = std::vector<std::string>;
using Message = CollectingMessageSink::Message;

// The plain lines of a context.dat: the six counts, then the sections.
Lines Plain(const std::vector<Lines>& sections) {
    // The counts come from the section sizes. For example, kSections gives 4, 2, 3, 1, 2 and 3.
    Lines lines;
    for (const Lines& s : sections)
        lines.push_back(std::to_string(s.size()));
    for (const Lines& s : sections)
        lines.insert(lines.end(), s.begin(), s.end());
    return lines;
}

std::string Encipher(const Lines& lines) {
    ContextLineWriter writer;
    for (const std::string& line : lines)
        writer.Add(line);
    return writer.bytes();
}

// Lays out a dictionary record as a 24-wide key, a blank, a 24-wide form, a blank, then the
// classes.
std::string Record(std::string_view key, std::string_view form, std::string_view classes) {
    return PadField(key, 24) + " " + PadField(form, 24) + " " + std::string(classes);
}

// The three consecutive "sa" lines form one context entry. "sa1" shows a form ending in '1'. The
// empty code line and the blank class line do not parse and are skipped.
const std::vector<Lines> kSections = {
    {"sa (s\xE3)", "sa <de (sa)", "sa (sa1)",
     "tara (\xFE"
     "ara)"},
    {"#vrb/inf@  <a (x)", "#sub@~ea  (x) >#art"},
    {"12 de la", "", "501 mare, $12"},
    {"12 de la"},
    {"3 #vrb, >cont", "  "},
    {Record("sa", "s\xE3", "#conj"), Record("sa", "sa", "#pron"),
     Record("tara",
            "\xFE"
            "ar\xE3",
            "#sub")},
};

class ContextLoaderTest : public ::testing::Test {
  protected:
    ContextLoadStatus LoadBytes(const std::string& bytes) {
        std::istringstream in(bytes);
        return loader.LoadContextStream(in);
    }

    // A folder with context.dat (when given) and the three VOC files.
    std::string Folder(const std::string* contextBytes, bool withVoc = true) {
        const std::string dir = folder_.str();
        if (contextBytes)
            std::ofstream(folder_.File("context.dat"), std::ios::binary) << *contextBytes;
        if (withVoc) {
            for (std::string_view name : {kSemanticDictionaryFileName, kExpressionStoreFileName,
                                          kExpressionIndexFileName}) {
                EXPECT_EQ(VocCreate(name, dir, 50), VocFileStatus::kOk);
            }
        }
        return dir;
    }

    ScopedTempDir folder_{"context"};
    CollectingMessageSink messages;
    ContextLoader loader{messages};
};

TEST_F(ContextLoaderTest, SixSectionsFillTheirTables) {
    ASSERT_EQ(LoadBytes(Encipher(Plain(kSections))), ContextLoadStatus::kOk);
    const ContextTables& t = loader.tables();
    ASSERT_EQ(t.contexts.size(), 2u);
    EXPECT_EQ(TrimField(t.contexts[0].defaultForm), "s\xE3");
    ASSERT_EQ(t.contexts[0].cases.size(), 2u); // three lines of one key: a default and two cases
    // The form "sa1" ends in '1', so the builder drops that digit and puts " 1 " in front of the
    // left condition.
    EXPECT_EQ(t.contexts[0].cases[1].left.substr(0, 3), " 1 ");
    ASSERT_EQ(t.expressions.size(), 2u);
    // In "~ea  (x) >#art" the double blank comes before '(', so "~ea" is taken as the ending
    // filter.
    EXPECT_EQ(TrimField(t.expressions[1].endingFilter), "~ea");
    ASSERT_EQ(t.codes.size(), 2u); // the empty line is skipped
    EXPECT_EQ(t.codes[1].code, 501);
    // Only the codesUpper table has its bodies upper-cased.
    EXPECT_EQ(TrimField(t.codesUpper[0].body), "DE LA");
    ASSERT_EQ(t.classes.size(), 1u);
    EXPECT_EQ(TrimField(t.classes[0].definition), "#VRB, >CONT");
    ASSERT_EQ(t.dictionary.count(), 3);
    // Two of the three records share the key "sa".
    EXPECT_EQ(t.dictionary.Find("sa").count, 2);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ContextLoaderTest, EmptyFileLoadsEmptyTablesAndOpensTheVocFiles) {
    const std::string bytes = Encipher(Plain({{}, {}, {}, {}, {}, {}}));
    const std::string dir = Folder(&bytes);
    // Zero counts still reach the dictionary step, so the block is allocated with no records, and
    // the VOC files open.
    EXPECT_EQ(loader.Load(dir), ContextLoadStatus::kOk);
    EXPECT_TRUE(loader.tables().contexts.empty());
    EXPECT_EQ(loader.tables().dictionary.count(), 0);
    EXPECT_TRUE(loader.tables().dictionary.allocated());
    const ContextVocabularies& v = loader.vocabularies();
    EXPECT_NE(v.semanticDictionary.get(), 0);
    EXPECT_EQ(v.semanticDictionaryN, 47);
    EXPECT_NE(v.expressionStore.get(), 0);
    EXPECT_TRUE(v.indexLoaded);
    EXPECT_EQ(v.expressionIndex.count, 0);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ContextLoaderTest, MissingFileIsShownAndTheVocFilesStillOpen) {
    const std::string dir = Folder(nullptr);
    // The open failure ends only context.dat; the VOC files are still opened.
    EXPECT_EQ(loader.Load(dir), ContextLoadStatus::kOpenFailed);
    EXPECT_EQ(ContextLoadResult(ContextLoadStatus::kOpenFailed), -1);
    EXPECT_EQ(messages.messages, (std::vector<Message>{{"Eroare open context.dat:", "Eroare",
                                                        MessageKind::kDataError}}));
    EXPECT_NE(loader.vocabularies().expressionStore.get(), 0);
}

TEST_F(ContextLoaderTest, MissingVocFileShowsFileOpensMessageAndStops) {
    const std::string bytes = Encipher(Plain({{}, {}, {}, {}, {}, {}}));
    const std::string dir = Folder(&bytes, false);
    // sabcuv.dat is opened first, and its failure stops the later files, so the expression store
    // stays unopened.
    EXPECT_EQ(loader.Load(dir), ContextLoadStatus::kVocOpenFailed);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].text.find("sabcuv.dat"), std::string::npos);
    EXPECT_EQ(messages.messages[0].kind, MessageKind::kDataError);
    EXPECT_EQ(loader.vocabularies().expressionStore.get(), 0);
}

TEST_F(ContextLoaderTest, ShortSectionKeepsWhatWasLoaded) {
    Lines lines = Plain(kSections);
    // Six counts, four context lines and two expression lines make 12 lines, and one more keeps
    // only "12 de la" of the codes section.
    lines.resize(6 + 4 + 2 + 1); // the codes section ends after its first line
    EXPECT_EQ(LoadBytes(Encipher(lines)), ContextLoadStatus::kShortSection);
    EXPECT_EQ(loader.tables().contexts.size(), 2u);
    EXPECT_EQ(loader.tables().expressions.size(), 2u);
    EXPECT_EQ(loader.tables().codes.size(), 1u);
    EXPECT_TRUE(loader.tables().classes.empty());
    // Unlike an empty expression, a cut section still gives result code 0.
    EXPECT_EQ(ContextLoadResult(ContextLoadStatus::kShortSection), 0);
}

TEST_F(ContextLoaderTest, EmptyExpressionLineEndsTheLoading) {
    std::vector<Lines> sections = kSections;
    // The first expression is stored and the third is never read. The later sections and the
    // dictionary are not reached.
    sections[1] = {"#vrb@  (x)", "", "#sub@  (x)"};
    EXPECT_EQ(LoadBytes(Encipher(Plain(sections))), ContextLoadStatus::kEmptyExpression);
    EXPECT_EQ(ContextLoadResult(ContextLoadStatus::kEmptyExpression), -1);
    EXPECT_EQ(loader.tables().expressions.size(), 1u);
    EXPECT_TRUE(loader.tables().codes.empty());
    EXPECT_EQ(loader.tables().dictionary.count(), 0);
}

TEST_F(ContextLoaderTest, CountsThatAreNotNumbersLoadNothing) {
    // The third count is "x", so the load stops before section 1 and no context is kept.
    EXPECT_EQ(LoadBytes(Encipher({"1", "0", "x", "0", "0", "0", "sa (s\xE3)"})),
              ContextLoadStatus::kBadCounts);
    EXPECT_TRUE(loader.tables().contexts.empty());
    // Plain text that was never enciphered deciphers to noise.
    EXPECT_NE(LoadBytes("1\n0\n0\n0\n0\n0\nsa (sa)\n"), ContextLoadStatus::kOk);
}

// An allocator that returns null stands for a failed dictionary allocation.
void* NoMemory(std::size_t) { return nullptr; }

TEST_F(ContextLoaderTest, NoMemoryForTheDictionarySkipsIt) {
    loader.SetDictionaryAllocator(NoMemory);
    EXPECT_EQ(LoadBytes(Encipher(Plain(kSections))), ContextLoadStatus::kNoDictionaryMemory);
    EXPECT_EQ(messages.messages, (std::vector<Message>{{"Eroare alocare memorie.", "DaduViradorode",
                                                        MessageKind::kError}}));
    // Sections read before the allocation stay loaded.
    EXPECT_EQ(loader.tables().contexts.size(), 2u);
    EXPECT_EQ(loader.tables().dictionary.count(), 0);
}

TEST_F(ContextLoaderTest, DictionaryKeepsTheFirst300000Lines) {
    Lines dictionary;
    // The load goes two records over the limit. The keys are zero-padded, so their text order
    // matches i, and the last kept record is the one with i = 299999.
    dictionary.reserve(kMaxDictionaryRecords + 2);
    for (std::int32_t i = 0; i < kMaxDictionaryRecords + 2; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "k%07d", i);
        dictionary.push_back(key);
    }
    EXPECT_EQ(LoadBytes(Encipher(Plain({{}, {}, {}, {}, {}, dictionary}))), ContextLoadStatus::kOk);
    const WordFormDictionary& d = loader.tables().dictionary;
    EXPECT_EQ(d.count(), kMaxDictionaryRecords);
    EXPECT_EQ(d.Record(kMaxDictionaryRecords - 1).substr(0, 8), "k0299999");
}

} // namespace
} // namespace velunia
