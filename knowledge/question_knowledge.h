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
#pragma once

#include <string>
#include <string_view>

#include "context/context_data.h"
#include "knowledge/question_file.h"
#include "knowledge/question_road.h"
#include "knowledge/semnif_index.h"
#include "knowledge/semnif_knowledge.h"
#include "restore/restore_service.h"
#include "text/message_sink.h"

namespace velunia {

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
    // `why`, Windows-1250) when `directory` holds no usable knowledge.
    bool LoadAll(std::string_view directory, std::string& why);

    // "Refacere voc": rebuilds SEMNIF.VOC of `directory` from the question
    // table; each question's annotation goes to `display` as it is made.
    SemnifRebuildResult RebuildSemanticVocabulary(std::string_view directory, MessageSink* dialog,
                                                  const MeaningsDisplay& display = {});

    std::string RestoreDiacritics(std::string_view stripped) override;
    Annotation Annotate(std::string_view question) const override;
    AnswerPick Choose(std::string_view meanings) const override;
    std::string AnswerText(int questionId) const override;

    RestoreService& restorer() { return restorer_; }
    const SemanticKnowledge& semantics() const { return semantics_; }

  private:
    RestoreService restorer_;
    SemanticKnowledge semantics_;
};

} // namespace velunia
