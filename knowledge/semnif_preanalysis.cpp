/*
 * Fills each question entry's annotation and word count from its meanings. The 400-byte meanings
 * text is cut to the 150-byte annotation only at a blank, so no class number is split.
 */
#include "knowledge/semnif_preanalysis.h"

#include "text/fixed_field.h"
#include "text/split_words.h"

namespace velunia {

std::string AnnotationField(std::string_view meanings) {
    std::string_view text = TrimField(meanings);
    // A class number cut in two would read as another class: cut before it.
    if (text.size() > kAnnotationWidth) {
        std::size_t end = kAnnotationWidth;
        // If the byte just past the limit is a blank, the cut falls between numbers. Otherwise end
        // moves back to the start of the number that straddles the limit; with 151 bytes it moves
        // back to 145, and the trim removes the blank there.
        if (text[end] != ' ') {
            while (end > 0 && text[end - 1] != ' ')
                --end;
        }
        text = TrimField(text.substr(0, end));
    }
    return PadField(text, kAnnotationWidth);
}

void PreAnalyseQuestionTable(QuestionTable& table, const SemanticAnalyser& analyser) {
    for (std::size_t p = 1; p <= table.count(); ++p) {
        QuestionEntry& entry = *table.At(p);
        // The pending marker is written before the analysis and is overwritten by the result right
        // after.
        entry.annotation = PadField(kAnnotationPending, kAnnotationWidth);
        const SemanticMeaningsResult meanings = analyser.SemanticMeanings(entry.question);
        entry.annotation = AnnotationField(meanings.meanings);
        WordArray words(kAnnotationWords, 24);
        // The count is taken from the stored, possibly cut, annotation, not from the full meanings
        // list.
        entry.word_count = static_cast<std::int16_t>(SplitTextWords(entry.annotation, words));
    }
}

} // namespace velunia
