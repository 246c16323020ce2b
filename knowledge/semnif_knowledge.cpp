/*
 * Forwards the knowledge object's work to the question table, the semantic index and the analyser.
 * The constructor starts with an empty class book and an analyser with no dictionary, so
 * annotation can be called at once but finds no class. AttachContext later swaps in both, built
 * from the loaded context. Answer choice reads the index and the table filled by LoadQuestionFile.
 */
#include "knowledge/semnif_knowledge.h"

#include "text/fixed_field.h"
#include "knowledge/semnif_preanalysis.h"

namespace velunia {

// The analyser keeps a reference to *classes_, so classes_ must be built first; its declaration
// before analyser_ gives that order.
SemanticKnowledge::SemanticKnowledge(MessageSink& messages)
    : messages_(messages), classes_(std::make_unique<SemanticClassBook>(
                               std::span<const SemanticClass>(), std::span<const CodeEntry>())),
      analyser_(std::make_unique<SemanticAnalyser>(0, 0, *classes_, messages)) {}

SemanticKnowledge::~SemanticKnowledge() = default;

SemnifStatus SemanticKnowledge::OpenSemanticVocabulary(std::string_view directory) {
    return index_.SemnifOpen(directory, messages_);
}

void SemanticKnowledge::AttachContext(const ContextLoader& loader) {
    const ContextTables& tables = loader.tables();
    const ContextVocabularies& vocabularies = loader.vocabularies();
    auto classes = std::make_unique<SemanticClassBook>(tables.classes, tables.codesUpper);
    auto analyser =
        std::make_unique<SemanticAnalyser>(vocabularies.semanticDictionary.get(),
                                           vocabularies.semanticDictionaryN, *classes, messages_);
    // The analyser is replaced before the book. The old analyser, which refers to the old book, is
    // destroyed while that book still lives.
    analyser_ = std::move(analyser);
    classes_ = std::move(classes);
}

QuestionFileResult SemanticKnowledge::LoadQuestionFile(std::string_view directory,
                                                       std::string_view shownDirectory) {
    // The file is loaded under the real path; on an open failure only the message is rebuilt with
    // the path the user should see.
    QuestionFileResult result = LoadQuestionTable(QuestionFilePath(directory), table_);
    if (result.status == QuestionFileStatus::kOpenFailed && !shownDirectory.empty())
        result.message = QuestionFileOpenMessage(QuestionFilePath(shownDirectory));
    if (result.status != QuestionFileStatus::kOk) {
        messages_.Show(result.message, "", MessageKind::kError);
    }
    return result;
}

void SemanticKnowledge::PreAnalyseQuestionTable() {
    velunia::PreAnalyseQuestionTable(table_, *analyser_);
}

SemanticMeaningsResult SemanticKnowledge::AnnotateQuestion(std::string_view question) const {
    return analyser_->SemanticMeanings(question);
}

AnswerChoiceResult SemanticKnowledge::ChooseAnswer(std::string_view annotation) const {
    // index_.index() is null while SEMNIF.VOC is closed, and that null is passed on as it is.
    return AnswerChoice(annotation, index_.index(), table_);
}

std::string SemanticKnowledge::AnswerText(int id) const {
    const QuestionEntry* entry = table_.FindById(id);
    // TrimField drops the trailing blanks of the fixed-width answer field; an unknown id gives an
    // empty string.
    return entry ? std::string(TrimField(entry->answer)) : std::string();
}

SemnifRebuildResult SemanticKnowledge::RebuildSemanticVocabulary(std::string_view directory,
                                                                 MessageSink* dialog,
                                                                 const MeaningsDisplay& display) {
    // The rebuild uses the current analyser, so before AttachContext its dictionary handle is 0
    // and no question gets a class.
    return SemnifRebuild(index_, directory, table_, *analyser_, dialog, display);
}

} // namespace velunia
