// Until the knowledge files are built, nothing is loaded, a question keeps the
// letters it was typed with, and no answer is found, so every question goes
// to the support server.
#include "app/question_services.h"

namespace velunia {

void OpenSemanticVocabulary() {}
void LoadContextData() {}
void LoadQuestionFile() {}
void RebuildSemanticVocabulary() {}
void PreAnalyseQuestionTable() {}
std::string RestoreDiacritics(std::string_view stripped) { return std::string(stripped); }
std::string AnnotateQuestion(std::string_view) { return {}; }
AnswerPick ChooseAnswer(std::string_view) { return {}; }
std::string AnswerText(int) { return {}; }

} // namespace velunia
