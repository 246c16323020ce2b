/*
 * Rebuilds SEMNIF.VOC: resets it to an empty index, analyses every question of the table in order
 * and indexes each question id under its meanings. A report line is written for each question, and
 * a meanings line when it has any. A failed reset is shown on the dialog when one is given. A
 * report or index failure stops the run at once with only its status, and `questions` and
 * `indexed` count what was done up to then.
 */
#include "knowledge/semnif_rebuild.h"

#include <fstream>

#include "base/path.h"
#include "text/fixed_field.h"
#include "text/split_words.h"
#include "vocab/voc_file.h"
#include "vocab/voc_index.h"

namespace velunia {

const char* SemnifRebuildStatusName(SemnifRebuildStatus status) {
    switch (status) {
    case SemnifRebuildStatus::kOk:
        return "kOk";
    case SemnifRebuildStatus::kResetFailed:
        return "kResetFailed";
    case SemnifRebuildStatus::kReportFailed:
        return "kReportFailed";
    case SemnifRebuildStatus::kIndexUpdateFailed:
        return "kIndexUpdateFailed";
    }
    return "SemnifRebuildStatus(?)";
}

SemnifRebuildResult SemnifRebuild(SemanticIndex& index, std::string_view directory,
                                  const QuestionTable& table, const SemanticAnalyser& analyser,
                                  MessageSink* dialog, const MeaningsDisplay& display) {
    SemnifRebuildResult result;
    result.reset = index.SemnifReset(directory);
    if (result.reset != SemnifStatus::kOk) {
        result.status = SemnifRebuildStatus::kResetFailed;
        if (dialog)
            dialog->Show(SemnifStatusMessage(result.reset), kRebuildCaption, MessageKind::kError);
        return result;
    }

    // The report is opened only after a successful reset; binary mode keeps the "\r\n" line ends
    // exactly as written.
    std::ofstream report(JoinPath(directory, kRebuildReportName),
                         std::ios::binary | std::ios::trunc);
    if (!report) {
        result.status = SemnifRebuildStatus::kReportFailed;
        return result;
    }
    // Table positions count from 1.
    for (std::size_t p = 1; p <= table.count(); ++p) {
        const QuestionEntry& entry = *table.At(p);
        const SemanticMeaningsResult meanings = analyser.SemanticMeanings(entry.question);
        if (display) display(meanings.DisplayText());
        ++result.questions;
        report << entry.id << ' ' << TrimField(entry.question) << "\r\n";
        if (meanings.empty()) continue;
        report << "    " << TrimField(meanings.meanings) << "\r\n";
        // The index is open here because the reset returned kOk, so index() is not null; the whole
        // padded meanings field is passed, with SplitTextWords as its splitter.
        if (IndexUpdate(*index.index(), entry.id, "", meanings.meanings, SplitTextWords) !=
            IndexUpdateStatus::kOk) {
            result.status = SemnifRebuildStatus::kIndexUpdateFailed;
            return result;
        }
        ++result.indexed;
    }
    // Closing flushes the report; a failure at that point is still kReportFailed, though the index
    // has already been fully rebuilt.
    report.close();
    if (!report) {
        result.status = SemnifRebuildStatus::kReportFailed;
        return result;
    }
    return result;
}

} // namespace velunia
