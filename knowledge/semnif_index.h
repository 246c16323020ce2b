// SEMNIF.VOC, the semantic index: a word index (list id 1) whose record
// numbers are question ids and whose words are the class numbers of each
// question's meanings. Opened at start-up and kept open for the whole run;
// rebuilt from scratch by "Refacere voc".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/message_sink.h"
#include "vocab/index_handle.h"
#include "vocab/voc_file.h"

namespace velunia {

inline constexpr std::string_view kSemanticIndexName = "SEMNIF.VOC";
inline constexpr std::int32_t kSemanticIndexRecords = 500;
inline constexpr std::int16_t kSemanticIndexListId = 1;

enum class [[nodiscard]] SemnifStatus : int {
    kOk = 0,
    kCreateFailed = 1, // "Eroare creare SEMNIF.VOC."
    kOpenFailed = 2,   // "Eroare deschidere SEMNIF.VOC."
    kNoMemory = 3,     // "Memorie insuficienta pentru incarcare VOC."
    kLoadFailed = 4,   // "Eroare incarcare VOC."
    // Start-up only, a file that opens but cannot be answered from:
    kBadHeader = 5,    // record 1 unreadable, or no usable N
    kShorterThanN = 6, // fewer records than the header's N (a cut copy)
    kNoWords = 7,      // its word list loaded no class number
};
// True for the statuses that name SEMNIF.VOC as damaged.
bool SemnifDamaged(SemnifStatus status);

const char* SemnifStatusName(SemnifStatus status);
// The text the user is shown for a status; empty for kOk.
std::string_view SemnifStatusMessage(SemnifStatus status);

// The path of SEMNIF.VOC in `directory` (empty: the current folder).
std::string SemanticIndexPath(std::string_view directory);

class SemanticIndex {
  public:
    SemanticIndex() { index_.list_id = kSemanticIndexListId; }
    SemanticIndex(const SemanticIndex&) = delete;
    SemanticIndex& operator=(const SemanticIndex&) = delete;

    // Start-up: opens SEMNIF.VOC of `directory` and loads its word list. A
    // failure is shown on `messages` (error box, empty caption) and leaves the
    // index closed, so that look-ups find nothing. A damaged file is refused
    // before its word list is read; an index with no word could answer nothing.
    SemnifStatus SemnifOpen(std::string_view directory, MessageSink& messages);

    // Replaces SEMNIF.VOC of `directory` by a new empty index (500 records)
    // and opens it. Shows nothing: the caller reports the status's message.
    SemnifStatus SemnifReset(std::string_view directory);

    void Close();
    bool is_open() const { return file_.get() != 0; }
    // The open index, or null.
    const VocIndex* index() const { return is_open() ? &index_ : nullptr; }
    VocIndex* index() { return is_open() ? &index_ : nullptr; }

  private:
    // Opens `path` and loads list 1; closed again on failure.
    SemnifStatus OpenAndLoad(const std::string& path);

    ScopedVocFile file_;
    VocIndex index_;
};

} // namespace velunia
