// "Refacere voc": SEMNIF.VOC rebuilt from the question table, with the report
// file_rez.txt. The data build runs the same code (semniftool rebuild).
//
// For each question, in table order, its meanings are computed; the question
// id is indexed under each class number of them. The report holds, for each
// question, a line with its id and text and, when it has meanings, a line
// with them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "knowledge/question_table.h"
#include "text/message_sink.h"
#include "knowledge/semnif_index.h"
#include "knowledge/semnif_meanings.h"

namespace velunia {

inline constexpr std::string_view kRebuildReportName = "file_rez.txt";
inline constexpr std::string_view kRebuildDoneText = "E gata fisierul semnif.voc";
inline constexpr std::string_view kRebuildCaption = "Velunia Virtuala";

enum class [[nodiscard]] SemnifRebuildStatus : int {
    kOk = 0,
    kResetFailed = 1,       // SEMNIF.VOC could not be made anew (see `reset`)
    kReportFailed = 2,      // file_rez.txt could not be written
    kIndexUpdateFailed = 3, // a question's classes could not be indexed
};

const char* SemnifRebuildStatusName(SemnifRebuildStatus status);

struct [[nodiscard]] SemnifRebuildResult {
    SemnifRebuildStatus status = SemnifRebuildStatus::kOk;
    SemnifStatus reset = SemnifStatus::kOk;
    std::size_t questions = 0; // analysed
    std::size_t indexed = 0;   // with meanings, indexed
};

// Shows the meanings of the question being analysed (the dialog's box 1003).
using MeaningsDisplay = std::function<void(std::string_view display_text)>;

// Rebuilds the index of `directory` (SEMNIF.VOC and file_rez.txt there).
//
// With `dialog` (the main dialog's message boxes), a SEMNIF.VOC that cannot be
// made anew is reported there with the reset's own message (error icon,
// caption "Velunia Virtuala"). An index update that fails stops the rebuild
// without a message, as does a report that cannot be written; the status
// tells the caller. On kOk the dialog shows kRebuildDoneText with the caption
// kRebuildCaption in a plain box (no icon, which MessageKind has no kind for).
SemnifRebuildResult SemnifRebuild(SemanticIndex& index, std::string_view directory,
                                  const QuestionTable& table, const SemanticAnalyser& analyser,
                                  MessageSink* dialog, const MeaningsDisplay& display = {});

} // namespace velunia
