// The answer choice: which entries of the question table match the meanings
// of the user's question, best first.
//
// The annotation (the meanings text of the user's question) is split into W
// class numbers. The semantic index SEMNIF.VOC gives, for each of them, the
// ids of the questions whose meanings hold it; the candidates are the ids
// under the first number, and a candidate matches when every number holds
// it. Among the matching ids, the entries whose own annotation has the fewest
// words (at least W) win: a question that says exactly what the user asked
// beats one that says more. Of several such, the first whose annotation
// holds the W numbers in the user's order goes to the front.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/question_table.h"
#include "vocab/index_handle.h"

namespace velunia {

inline constexpr std::size_t kAnswerChoiceWords = 50;
inline constexpr std::size_t kAnswerChoiceWordWidth = 24;
// Record numbers that the look-ups of one choice may collect in all.
inline constexpr std::int32_t kAnswerCandidateSpace = 200000;
// An entry whose annotation has this many words or more is never chosen.
inline constexpr int kAnswerMaxWordCount = 100;

enum class [[nodiscard]] AnswerChoiceStatus : int {
    kOk = 0,
    kNoWords = -2,      // "Calificare tre sa aiba macar o expresie"
    kOverflow = -4,     // the look-ups found more than kAnswerCandidateSpace numbers
    kLookupFailed = -5, // "Eroare pointrad(1|2) la cuvantul" and the word
};

const char* AnswerChoiceStatusName(AnswerChoiceStatus status);

struct AnswerMatch {
    std::int16_t id = 0;
    std::size_t entry = 0; // position in the question table, from 1
    friend bool operator==(const AnswerMatch&, const AnswerMatch&) = default;
};

struct [[nodiscard]] AnswerChoiceResult {
    AnswerChoiceStatus status = AnswerChoiceStatus::kOk;
    std::vector<AnswerMatch> matches; // best first; empty on failure
    std::string message;              // the failure's text for the caller

    // The number of matches, or the (negative) status on failure.
    int result() const {
        return status == AnswerChoiceStatus::kOk ? static_cast<int>(matches.size())
                                                 : static_cast<int>(status);
    }
};

// `index` is SEMNIF.VOC with its word list loaded; null when it could not be
// opened (then nothing matches).
AnswerChoiceResult AnswerChoice(std::string_view annotation, const VocIndex* index,
                                const QuestionTable& table);

} // namespace velunia
