/*
 * Computes the semantic meanings of a text. Each split word is looked up in the dictionary to
 * gather candidate classes, and the class book scores each candidate against the text's word
 * table. MeaningsText then writes the classes that scored as a blank-separated, 400-byte field.
 * The map keeps candidates in class-number order, and the stable sort by score keeps that order
 * among equal scores.
 */
#include "knowledge/semnif_meanings.h"

#include <algorithm>
#include <map>

#include "restore/decision_log.h"
#include "restore/word_table.h"
#include "text/case_fold.h"
#include "text/fixed_field.h"
#include "text/split_words.h"
#include "knowledge/semnif_dictionary.h"

namespace velunia {

std::string SemanticMeaningsResult::DisplayText() const {
    return std::string(kMeaningsHeading) + std::string(TrimField(meanings));
}

std::string MeaningsText(std::vector<int>& classes) {
    std::string text;
    std::size_t kept = 0;
    for (int number : classes) {
        const std::string digits = std::to_string(number);
        // The separating blank is counted only after the first number; for example "30 37" (5
        // bytes) followed by "1234" needs 5 more bytes.
        const std::size_t needed = digits.size() + (text.empty() ? 0 : 1);
        // The loop stops at the first number that does not fit, so every later number is dropped
        // too, even a shorter one.
        if (text.size() + needed > kMeaningsWidth) break;
        if (!text.empty()) text += ' ';
        text += digits;
        ++kept;
    }
    // The list is cut to the numbers written, so the vector and the text agree.
    classes.resize(kept);
    return PadField(text, kMeaningsWidth);
}

SemanticMeaningsResult SemanticAnalyser::SemanticMeanings(std::string_view text) const {
    WordArray words(kMeaningsTextWords, kSemanticWordWidth);
    SplitTextWords(text, words);

    // Class -> position (from 1) of the first word that carries it.
    std::map<int, int> candidates;
    if (dictionary_ != 0) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (std::int16_t number : ReadWordClasses(dictionary_, n_, words.Word(i))) {
                // Once 1000 distinct classes are held, new ones are skipped, but classes already
                // held still pass.
                if (candidates.size() >= kMeaningsMaxClasses && !candidates.count(number)) continue;
                // emplace never overwrites, so a class met again keeps the position of its first
                // word; in "devizul, devizul" class 30 keeps trigger 1.
                candidates.emplace(number, static_cast<int>(i) + 1);
            }
        }
    }

    SemanticMeaningsResult result;
    if (!candidates.empty()) {
        // Only the first kAnnotatedTextLimit bytes are upper-cased for the word table; the
        // dictionary lookup above used the whole text.
        std::string upper(text.substr(0, kAnnotatedTextLimit));
        UpperRomanian(upper);
        const AnnotatedWordTable table(upper);
        DecisionLog log(messages_, nullptr);
        std::vector<std::pair<int, int>> scored; // score, class
        for (const auto& [number, trigger] : candidates) {
            // A score of 0 drops the class.
            if (const int score = classes_.Evaluate(number, table, trigger, log)) {
                scored.emplace_back(score, number);
            }
        }
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : scored)
            result.classes.push_back(entry.second);
    }
    result.meanings = MeaningsText(result.classes);
    return result;
}

} // namespace velunia
