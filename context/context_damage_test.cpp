/*
 * Tests that CheckContextData turns the status and tables of a finished load into a ContextDamage,
 * and that ContextDamageMessage gives text only when there is damage. Each row takes a known-good
 * set of enciphered lines, or a spoiled copy of them, and loads it from memory through a
 * ContextLoader. The damage is then judged the same way start-up judges it. Two statuses whose
 * faults the loader has already shown are checked to map to kNone.
 */
#include "context/context_damage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/damaged_file_test_support.h"
#include "context/context_cipher.h"

namespace velunia {
namespace {

using Lines = std::vector<std::string>;

// Passes each plain line through ContextLineWriter in order, so the bytes are in the form
// LoadContextStream deciphers.
std::string Encipher(const Lines& lines) {
    ContextLineWriter writer;
    for (const std::string& line : lines)
        writer.Add(line);
    return writer.bytes();
}

// Six sections of a few lines each; the dictionary records are long, so that
// half the file ends inside a section.
const Lines kHealthy = {"1",
                        "1",
                        "1",
                        "1",
                        "1",
                        "4",
                        "sa (s\xE3)",
                        "#vrb@  (x)",
                        "12 de la",
                        "12 DE LA",
                        "3 #vrb",
                        std::string(90, 'a'),
                        std::string(90, 'b'),
                        std::string(90, 'c'),
                        std::string(90, 'd')};

// Runs one whole load from a string stream, so status and tables come out as they would from a
// file. Messages shown by the loader are collected and not checked here.
ContextDamage Judge(const std::string& bytes, std::string& message) {
    CollectingMessageSink messages;
    ContextLoader loader(messages);
    std::istringstream in(bytes);
    const ContextLoadStatus status = loader.LoadContextStream(in);
    const ContextDamage damage = CheckContextData(status, loader.tables());
    message = ContextDamageMessage(damage);
    return damage;
}

TEST(ContextDamage, ADamagedContextFileIsNamed) {
    struct Row {
        const char* what;
        std::string bytes;
        ContextDamage expected;
    };
    // The plain-text row is not enciphered, so its counts decipher to noise and must judge as
    // kBadCounts. The six-zero file loads cleanly but leaves the dictionary without records.
    const std::string healthy = Encipher(kHealthy);
    const Row rows[] = {
        {"healthy", healthy, ContextDamage::kNone},
        {"empty", test::Damaged(healthy, test::Damage::kEmpty), ContextDamage::kNoCounts},
        {"truncated", test::Damaged(healthy, test::Damage::kTruncated),
         ContextDamage::kSectionEnded},
        {"random", test::Damaged(healthy, test::Damage::kRandom), ContextDamage::kBadCounts},
        {"plain text, not enciphered", "1\n1\n1\n1\n1\n1\n", ContextDamage::kBadCounts},
        {"no dictionary records", Encipher({"0", "0", "0", "0", "0", "0"}),
         ContextDamage::kEmptyDictionary},
        {"an empty expression", Encipher({"0", "2", "0", "0", "0", "0", "#vrb@  (x)", ""}),
         ContextDamage::kEmptyExpression},
    };
    for (const Row& row : rows) {
        // All rows share one test, so each failure is labelled with its row's name.
        SCOPED_TRACE(row.what);
        std::string message;
        EXPECT_EQ(Judge(row.bytes, message), row.expected);
        if (row.expected == ContextDamage::kNone) {
            EXPECT_EQ(message, "");
        } else {
            // rfind with position 0 returns 0 only when the message begins with the prefix, which
            // makes this a starts-with check. The full message is printed on failure.
            EXPECT_EQ(message.rfind("Fi\xBAierul context.dat este deteriorat: ", 0), 0u) << message;
        }
    }
}

TEST(ContextDamage, AFileThatCouldNotBeOpenedIsLeftToTheLoadersMessage) {
    const ContextTables none;
    // Both statuses already have a loader message, or none was needed, so they must not be judged
    // as damage a second time.
    EXPECT_EQ(CheckContextData(ContextLoadStatus::kOpenFailed, none), ContextDamage::kNone);
    EXPECT_EQ(CheckContextData(ContextLoadStatus::kNoDictionaryMemory, none), ContextDamage::kNone);
}

} // namespace
} // namespace velunia
