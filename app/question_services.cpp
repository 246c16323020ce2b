// The knowledge subsystems behind the shell's calls, process-wide.
#include "app/question_services.h"

#include "answer/restore_service.h"

#include <memory>

namespace velunia {

namespace {

SilentMessageSink g_silent;
MessageSink* g_messages = &g_silent;

RestoreService& Restorer() {
    static RestoreService service(*g_messages);
    return service;
}

} // namespace

void SetQuestionMessageSink(MessageSink& sink) { g_messages = &sink; }

void LoadContextData() { Restorer().Load(""); }

std::string RestoreDiacritics(std::string_view stripped) {
    return Restorer().Check(stripped).text;
}

// Until the semantic vocabulary and the question table are wired in, no
// answer is found, so every question goes to the support server.
void OpenSemanticVocabulary() {}
void LoadQuestionFile() {}
void RebuildSemanticVocabulary() {}
void PreAnalyseQuestionTable() {}
std::string AnnotateQuestion(std::string_view) { return {}; }
AnswerPick ChooseAnswer(std::string_view) { return {}; }
std::string AnswerText(int) { return {}; }

} // namespace velunia
