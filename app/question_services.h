// What the shell asks of the knowledge subsystems: loading at start-up, and
// the steps of the road of one question. Texts are Windows-1250.
#pragma once

#include "text/message_sink.h"

#include <functional>
#include <string>
#include <string_view>

namespace velunia {

// Where the loaders' and the answer road's messages go; set once, first.
void SetQuestionMessageSink(MessageSink& sink);

// Start-up loading; each shows its own messages and start-up goes on.
void OpenSemanticVocabulary(); // SEMNIF.VOC and its word list
void LoadContextData();        // context.dat and the diacritics data
void LoadQuestionFile();       // intrebari.txt

// "Refacere voc": rebuilds SEMNIF.VOC from the question table and writes
// its report; each question's annotation goes to `display` as it is made.
// True when the rebuild went through.
bool RebuildSemanticVocabulary(const std::function<void(std::string_view)>& display);

// Annotates every entry of the question table once, when the dialog opens.
void PreAnalyseQuestionTable();

// The question with its diacritics put back; `stripped` has none.
std::string RestoreDiacritics(std::string_view stripped);

// The semantic annotation of a question: `meanings` is what the answer choice
// reads, `display` what the hidden annotation box shows.
struct Annotation {
    std::string meanings;
    std::string display;
};
Annotation AnnotateQuestion(std::string_view question);

struct AnswerPick {
    int questionId = 0;
    int matchCount = 0; // below 1: no answer
};
AnswerPick ChooseAnswer(std::string_view meanings);

// The trimmed answer of the question-table entry with `questionId`; empty when
// there is none.
std::string AnswerText(int questionId);

} // namespace velunia
