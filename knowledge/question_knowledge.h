// Everything the question road knows, held together for the whole run: the
// context data with the diacritics restorer, and the semantic knowledge
// (question table, SEMNIF.VOC, semantic analysis) that chooses answers.
//
// The program loads it step by step in its start-up order, between steps of
// its own; the terminal loads it in one call:
//   QuestionKnowledge knowledge(messages);
//   knowledge.OpenSemanticVocabulary(dir);   // SEMNIF.VOC
//   knowledge.LoadContextData(dir);          // context.dat and its VOC files
//   knowledge.LoadQuestionFile(dir);         // intrebari.txt
//   knowledge.PreAnalyseQuestionTable();     // when the dialog opens
// Each step shows its own faults on the sink, as the program shows them.
// A data file that is there but damaged is also named in a sentence of its
// own and remembered in damaged_files(): such a file loads without an error
// of its loader, and would otherwise leave every question unanswered in
// silence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "context/context_data.h"
#include "knowledge/question_file.h"
#include "knowledge/question_road.h"
#include "knowledge/semnif_index.h"
#include "knowledge/semnif_knowledge.h"
#include "restore/restore_service.h"
#include "text/message_sink.h"

namespace velunia {

// Which of the knowledge files was found damaged.
enum class KnowledgeFile : int {
    kContextData = 0,    // context.dat
    kSemanticDictionary, // sabcuv.dat
    kSemanticIndex,      // SEMNIF.VOC
    kQuestionFile,       // intrebari.txt
};
const char* KnowledgeFileName(KnowledgeFile file);

struct DamagedFile {
    KnowledgeFile file = KnowledgeFile::kContextData;
    std::string name;    // the file's own name, e.g. "context.dat"
    std::string status;  // the loader's status that judged it, e.g. "kBadCounts"
    std::string message; // the sentence shown (Windows-1250)
};

class QuestionKnowledge final : public RoadKnowledge {
  public:
    explicit QuestionKnowledge(MessageSink& messages);
    QuestionKnowledge(const QuestionKnowledge&) = delete;
    QuestionKnowledge& operator=(const QuestionKnowledge&) = delete;

    SemnifStatus OpenSemanticVocabulary(std::string_view directory);
    ContextLoadStatus LoadContextData(std::string_view directory);
    // `shownDirectory`: see SemanticKnowledge::LoadQuestionFile.
    QuestionFileStatus LoadQuestionFile(std::string_view directory,
                                        std::string_view shownDirectory = {});
    void PreAnalyseQuestionTable();

    // The steps above in their order, then the pre-analysis. False (with
    // `why`, Windows-1250) when `directory` holds no usable knowledge, or a
    // damaged file (each already named on the sink).
    bool LoadAll(std::string_view directory, std::string& why);

    // "Refacere voc": rebuilds SEMNIF.VOC of `directory` from the question
    // table; each question's annotation goes to `display` as it is made.
    SemnifRebuildResult RebuildSemanticVocabulary(std::string_view directory, MessageSink* dialog,
                                                  const MeaningsDisplay& display = {});

    std::string RestoreDiacritics(std::string_view stripped) override;
    Annotation Annotate(std::string_view question) const override;
    AnswerPick Choose(std::string_view meanings) const override;
    std::string AnswerText(int questionId) const override;

    // The files the steps so far found damaged, in the order met.
    const std::vector<DamagedFile>& damaged_files() const { return damaged_; }

    RestoreService& restorer() { return restorer_; }
    const SemanticKnowledge& semantics() const { return semantics_; }

  private:
    void NoteDamage(KnowledgeFile file, std::string_view name, std::string_view status,
                    std::string message, bool show);

    MessageSink& messages_;
    std::vector<DamagedFile> damaged_;
    RestoreService restorer_;
    SemanticKnowledge semantics_;
};

} // namespace velunia
