// The assistant's knowledge as the question road uses it: the question table,
// the semantic index SEMNIF.VOC and the semantic analysis of questions, held
// together for the whole run.
//
// Start-up order (the program's folder is `directory`):
//   SemanticKnowledge knowledge(messages);
//   knowledge.OpenSemanticVocabulary(directory);  // SEMNIF.VOC
//   ... context data loaded (RestoreService::Load) ...
//   knowledge.AttachContext(loader);               // sabcuv.dat, classes, codes
//   knowledge.LoadQuestionFile(directory);         // intrebari.txt
//   knowledge.PreAnalyseQuestionTable();           // when the dialog opens
// Then for each question: AnnotateQuestion, ChooseAnswer, AnswerText.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "knowledge/question_file.h"
#include "knowledge/question_table.h"
#include "context/context_data.h"
#include "text/message_sink.h"
#include "knowledge/semnif_answer_choice.h"
#include "knowledge/semnif_classes.h"
#include "knowledge/semnif_index.h"
#include "knowledge/semnif_meanings.h"
#include "knowledge/semnif_rebuild.h"

namespace velunia {

class SemanticKnowledge {
  public:
    explicit SemanticKnowledge(MessageSink& messages);
    ~SemanticKnowledge();
    SemanticKnowledge(const SemanticKnowledge&) = delete;
    SemanticKnowledge& operator=(const SemanticKnowledge&) = delete;

    // SemnifOpen on `directory`; failures are shown on the sink.
    SemnifStatus OpenSemanticVocabulary(std::string_view directory);

    // Takes the semantic dictionary (sabcuv.dat), the semantic classes and the
    // upper-case codes from the loaded context data. Until then no word has a
    // class. `loader` must outlive this object.
    void AttachContext(const ContextLoader& loader);

    // Loads intrebari.txt of `directory`; its failure is shown on the sink
    // (the error box: no owner, empty caption, error icon). The message names
    // the file in `shownDirectory` when given: a file opened by bare name from
    // the current directory is still named in full to the user.
    QuestionFileResult LoadQuestionFile(std::string_view directory,
                                        std::string_view shownDirectory = {});

    // Annotates every entry of the question table (the dialog's opening).
    void PreAnalyseQuestionTable();

    // The meanings of a question; `.meanings` is what ChooseAnswer takes and
    // `.DisplayText()` what the annotation box shows.
    SemanticMeaningsResult AnnotateQuestion(std::string_view question) const;

    AnswerChoiceResult ChooseAnswer(std::string_view annotation) const;

    // The answer of the first entry with `id`, without trailing blanks; empty
    // when there is none.
    std::string AnswerText(int id) const;

    // "Refacere voc" on `directory` (see semnif_rebuild.h).
    SemnifRebuildResult RebuildSemanticVocabulary(std::string_view directory, MessageSink* dialog,
                                                  const MeaningsDisplay& display = {});

    const QuestionTable& table() const { return table_; }
    QuestionTable& table() { return table_; }
    const SemanticIndex& index() const { return index_; }

  private:
    MessageSink& messages_;
    QuestionTable table_;
    SemanticIndex index_;
    std::unique_ptr<SemanticClassBook> classes_;
    std::unique_ptr<SemanticAnalyser> analyser_;
};

} // namespace velunia
