// Loading of the context data at start-up: context.dat (enciphered, six
// sections) into ContextTables, then the three VOC files beside it:
// "sabcuv.dat" (semantic word dictionary), "expr_din_contexte.dat" (stored
// phrases keyed by code) and "expr_din_contexte.voc" (their word index, list
// id 1), whose word list is loaded.
//
// The program keeps one loader for its whole run; tests make their own.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "context/context_tables.h"
#include "text/message_sink.h"
#include "vocab/index_handle.h"
#include "vocab/voc_file.h"

namespace velunia {

inline constexpr std::string_view kContextFileName = "context.dat";
inline constexpr std::string_view kSemanticDictionaryFileName = "sabcuv.dat";
inline constexpr std::string_view kExpressionStoreFileName = "expr_din_contexte.dat";
inline constexpr std::string_view kExpressionIndexFileName = "expr_din_contexte.voc";
inline constexpr std::int16_t kExpressionIndexListId = 1;
inline constexpr int kContextSections = 6;

enum class [[nodiscard]] ContextLoadStatus : int {
    kOk = 0,
    kOpenFailed,         // context.dat could not be opened
    kBadCounts,          // the six counts are not decimal numbers
    kNoCounts,           // the file ended before its six counts
    kShortSection,       // the file ended inside a section
    kEmptyExpression,    // an empty line in section 2
    kNoDictionaryMemory, // the dictionary block could not be taken
    kVocOpenFailed,      // one of the three VOC files could not be opened
    kWordListFailed,     // the expression index's word list could not be loaded
};
const char* ContextLoadStatusName(ContextLoadStatus status);

// The result code callers have always compared: 0, or -1 when the loading of
// context.dat was given up (file missing, empty expression line).
int ContextLoadResult(ContextLoadStatus status);

// The open VOC files; a handle of 0 means the file is not open.
struct ContextVocabularies {
    ScopedVocFile semanticDictionary; // sabcuv.dat
    std::int32_t semanticDictionaryN = 0;
    ScopedVocFile expressionStore; // expr_din_contexte.dat
    std::int32_t expressionStoreN = 0;
    ScopedVocFile expressionIndexFile; // expr_din_contexte.voc
    VocIndex expressionIndex;          // its list id 1, loaded (file handle inside)
    bool indexLoaded = false;
};

class ContextLoader {
  public:
    explicit ContextLoader(MessageSink& messages) : messages_(messages) {}

    // Every step, from the files of `directory` (empty: the current folder):
    // context.dat, then the VOC files. A fault of context.dat is shown and
    // ends its reading with the tables as loaded so far; the VOC files are
    // opened all the same. Returns the first fault met, or kOk.
    ContextLoadStatus Load(std::string_view directory);

    // context.dat only, from an already open stream.
    ContextLoadStatus LoadContextStream(std::istream& in);
    // The three VOC files only.
    ContextLoadStatus OpenVocabularies(std::string_view directory);

    // Gives the dictionary block; by default std::calloc. For tests of a
    // failed allocation.
    void SetDictionaryAllocator(WordFormDictionary::Allocator allocator) { allocator_ = allocator; }

    const ContextTables& tables() const { return tables_; }
    ContextTables& tables() { return tables_; }
    const ContextVocabularies& vocabularies() const { return vocabularies_; }
    ContextVocabularies& vocabularies() { return vocabularies_; }

    // What section 1 had to drop for the table's limits.
    std::size_t dropped_context_entries() const { return dropped_entries_; }
    std::size_t dropped_context_cases() const { return dropped_cases_; }

  private:
    MessageSink& messages_;
    WordFormDictionary::Allocator allocator_ = nullptr;
    ContextTables tables_;
    ContextVocabularies vocabularies_;
    std::size_t dropped_entries_ = 0;
    std::size_t dropped_cases_ = 0;
};

} // namespace velunia
