#include "knowledge/question_knowledge.h"

#include <filesystem>

#include "text/fixed_field.h"

namespace velunia {

QuestionKnowledge::QuestionKnowledge(MessageSink& messages)
    : restorer_(messages), semantics_(messages) {}

SemnifStatus QuestionKnowledge::OpenSemanticVocabulary(std::string_view directory) {
    return semantics_.OpenSemanticVocabulary(directory);
}

ContextLoadStatus QuestionKnowledge::LoadContextData(std::string_view directory) {
    const ContextLoadStatus status = restorer_.Load(directory);
    // The semantic analysis reads sabcuv.dat, the classes and the upper-case
    // codes that came with the context data, whatever loaded of them.
    semantics_.AttachContext(restorer_.loader());
    return status;
}

QuestionFileStatus QuestionKnowledge::LoadQuestionFile(std::string_view directory,
                                                       std::string_view shownDirectory) {
    return semantics_.LoadQuestionFile(directory, shownDirectory).status;
}

void QuestionKnowledge::PreAnalyseQuestionTable() { semantics_.PreAnalyseQuestionTable(); }

bool QuestionKnowledge::LoadAll(std::string_view directory, std::string& why) {
    const std::string questions = QuestionFilePath(directory);
    std::error_code ec;
    if (!std::filesystem::exists(questions, ec)) {
        why = "fi\xBAierele de cuno\xBAtin\xFE"
              "e nu sunt construite (lipse\xBAte " +
              questions + ")";
        return false;
    }
    // Failing to open SEMNIF.VOC is shown and leaves a road that answers
    // nothing; the terminal goes on as the program does.
    static_cast<void>(OpenSemanticVocabulary(directory));
    const ContextLoadStatus context = LoadContextData(directory);
    if (context == ContextLoadStatus::kOpenFailed || context == ContextLoadStatus::kBadCounts) {
        why = "datele de context lipsesc din " + std::string(directory);
        return false;
    }
    if (LoadQuestionFile(directory) != QuestionFileStatus::kOk) {
        why = "intrebari.txt nu poate fi citit";
        return false;
    }
    PreAnalyseQuestionTable();
    return true;
}

SemnifRebuildResult QuestionKnowledge::RebuildSemanticVocabulary(std::string_view directory,
                                                                 MessageSink* dialog,
                                                                 const MeaningsDisplay& display) {
    return semantics_.RebuildSemanticVocabulary(directory, dialog, display);
}

std::string QuestionKnowledge::RestoreDiacritics(std::string_view stripped) {
    return restorer_.Check(stripped).text;
}

Annotation QuestionKnowledge::Annotate(std::string_view question) const {
    const SemanticMeaningsResult r = semantics_.AnnotateQuestion(question);
    return Annotation{std::string(TrimField(r.meanings)), r.DisplayText()};
}

AnswerPick QuestionKnowledge::Choose(std::string_view meanings) const {
    const AnswerChoiceResult r = semantics_.ChooseAnswer(meanings);
    AnswerPick pick;
    pick.matchCount = r.result();
    if (pick.matchCount >= 1) pick.questionId = r.matches.front().id;
    return pick;
}

std::string QuestionKnowledge::AnswerText(int questionId) const {
    return semantics_.AnswerText(questionId);
}

} // namespace velunia
