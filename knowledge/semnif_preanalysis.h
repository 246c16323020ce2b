// The pre-analysis of the question table when the main dialog opens: every
// model question gets its semantic annotation and word count, which the
// answer choice compares with the user's question.
#pragma once

#include <string>
#include <string_view>

#include "knowledge/question_table.h"
#include "knowledge/semnif_meanings.h"

namespace velunia {

// Words of an annotation counted for an entry's word count.
inline constexpr std::size_t kAnnotationWords = 50;

// A meanings text as an entry's 150-character annotation: cut there, but
// before a class number that would not fit whole.
std::string AnnotationField(std::string_view meanings);

// For each entry, in table order: the annotation is reset to "-----", the
// question's meanings are computed and stored in the 150-character annotation
// (see AnnotationField), and the word count is the number of words of that stored
// annotation (at most 50).
void PreAnalyseQuestionTable(QuestionTable& table, const SemanticAnalyser& analyser);

} // namespace velunia
