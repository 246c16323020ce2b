// The knowledge subsystems behind the shell's calls, process-wide: the
// context data with the diacritics restoration, and the semantic knowledge
// (question table, SEMNIF.VOC, semantic analysis) that chooses answers.
#include "app/question_services.h"

#include "restore/restore_service.h"
#include "text/fixed_field.h"
#include "knowledge/semnif_knowledge.h"

namespace velunia {

namespace {

SilentMessageSink g_silent;
MessageSink* g_messages = &g_silent;

// Every data file is named without a folder: start-up made the program's
// folder the current one.
constexpr std::string_view kHere = "";

// Loaded tables live as long as the process and are never torn down: at exit
// there is nothing to save, and destructors running after the VOC layer's
// own would close files it no longer knows.
RestoreService& Restorer() {
    static RestoreService* service = new RestoreService(*g_messages);
    return *service;
}

SemanticKnowledge& Knowledge() {
    static SemanticKnowledge* knowledge = new SemanticKnowledge(*g_messages);
    return *knowledge;
}

} // namespace

void SetQuestionMessageSink(MessageSink& sink) { g_messages = &sink; }

void OpenSemanticVocabulary() { Knowledge().OpenSemanticVocabulary(kHere); }

void LoadContextData() {
    Restorer().Load(kHere);
    Knowledge().AttachContext(Restorer().loader());
}

void LoadQuestionFile() { Knowledge().LoadQuestionFile(kHere); }

void PreAnalyseQuestionTable() { Knowledge().PreAnalyseQuestionTable(); }

bool RebuildSemanticVocabulary(const std::function<void(std::string_view)>& display) {
    SemnifRebuildResult r = Knowledge().RebuildSemanticVocabulary(kHere, g_messages, display);
    return r.status == SemnifRebuildStatus::kOk;
}

std::string RestoreDiacritics(std::string_view stripped) {
    return Restorer().Check(stripped).text;
}

Annotation AnnotateQuestion(std::string_view question) {
    SemanticMeaningsResult r = Knowledge().AnnotateQuestion(question);
    return Annotation{std::string(TrimField(r.meanings)), r.DisplayText()};
}

AnswerPick ChooseAnswer(std::string_view meanings) {
    AnswerChoiceResult r = Knowledge().ChooseAnswer(meanings);
    AnswerPick pick;
    pick.matchCount = r.result();
    if (pick.matchCount >= 1) pick.questionId = r.matches.front().id;
    return pick;
}

std::string AnswerText(int questionId) { return Knowledge().AnswerText(questionId); }

} // namespace velunia
