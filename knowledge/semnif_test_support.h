// Helpers shared by the semantic vocabulary's tests: a small dictionary, class
// table and question table built in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "knowledge/question_table.h"
#include "context/context_data.h"
#include "context/context_tables.h"
#include "text/fixed_field.h"
#include "knowledge/semnif_dictionary.h"
#include "vocab/voc_test_support.h"

namespace velunia::test {

inline SemanticClass MakeClass(int number, const std::string& definition) {
    return {static_cast<std::int16_t>(number), PadField(definition, kClassDefinitionWidth)};
}

// sabcuv.dat in `dir` with the given words and classes, left open.
inline OpenedVoc MakeDictionary(const ScopedTempDir& dir,
                                const std::map<std::string, std::vector<std::int16_t>>& words) {
    OpenedVoc voc = CreateAndOpen(dir, std::string(kSemanticDictionaryFileName), 100);
    for (const auto& [word, classes] : words) {
        EXPECT_EQ(WriteWordClasses(voc.h(), voc.n, word, classes), VocStatus::kOk) << word;
    }
    return voc;
}

// A question-table entry with its annotation already computed.
inline void AddAnnotated(QuestionTable& table, int id, const std::string& annotation, int words) {
    ASSERT_TRUE(table.Add(static_cast<std::int16_t>(id), "q" + std::to_string(id)));
    table.Last()->annotation = PadField(annotation, kAnnotationWidth);
    table.Last()->word_count = static_cast<std::int16_t>(words);
}

} // namespace velunia::test
