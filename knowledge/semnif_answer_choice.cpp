/*
 * Picks the question-table entries whose annotation best fits a question's annotation, using an
 * index from words to ids. Each annotation word is upper-cased, padded and looked up, and its ids
 * are stored in one shared buffer as consecutive segments, each closed by kPostingEnd. Only ids
 * found under every word go on. For each such id, the table entry with that id that holds all the
 * words and has the fewest annotation words is taken, and the entries tied on the lowest word
 * count become the matches. A match whose annotation holds the words in the same order is moved
 * first.
 */
#include "knowledge/semnif_answer_choice.h"

#include <algorithm>

#include "text/case_fold.h"
#include "text/fixed_field.h"
#include "text/split_words.h"
#include "vocab/posting.h"
#include "vocab/voc_index.h"
#include "vocab/voc_word_list.h"

namespace velunia {
namespace {

using Words = std::vector<std::string>; // trimmed

// Splits through a WordArray of kAnswerChoiceWords words, each kAnswerChoiceWordWidth wide, and
// returns its words in order; the query and every entry annotation are split the same way, so
// their words compare equal.
Words SplitAnnotation(std::string_view text) {
    WordArray array(kAnswerChoiceWords, kAnswerChoiceWordWidth);
    SplitTextWords(text, array);
    Words words;
    for (std::size_t i = 0; i < array.size(); ++i)
        words.emplace_back(array.Word(i));
    return words;
}

// Every wanted word is a whole word of `have`. (Whole words, not substrings:
// class 2 is not in an annotation that holds 12.)
bool HoldsAll(const Words& have, const Words& wanted) {
    for (const std::string& w : wanted) {
        if (std::find(have.begin(), have.end(), w) == have.end()) return false;
    }
    return true;
}

// The wanted words occur in `have` in the same order, not necessarily together.
bool HoldsInOrder(const Words& have, const Words& wanted) {
    // Scans forward only. Wanted {12, 40} in have {40, 12, 7, 40} finds 12 at 1 and then 40 at 3,
    // so it holds; in {40, 12} it does not.
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        while (at < have.size() && have[at] != w)
            ++at;
        if (at == have.size()) return false;
        ++at;
    }
    return true;
}

struct Segment {
    std::size_t begin = 0;
    std::size_t end = 0;
};

} // namespace

const char* AnswerChoiceStatusName(AnswerChoiceStatus status) {
    switch (status) {
    case AnswerChoiceStatus::kOk:
        return "kOk";
    case AnswerChoiceStatus::kNoWords:
        return "kNoWords";
    case AnswerChoiceStatus::kOverflow:
        return "kOverflow";
    case AnswerChoiceStatus::kLookupFailed:
        return "kLookupFailed";
    }
    return "AnswerChoiceStatus(?)";
}

AnswerChoiceResult AnswerChoice(std::string_view annotation, const VocIndex* index,
                                const QuestionTable& table) {
    AnswerChoiceResult result;
    const Words wanted = SplitAnnotation(annotation);
    if (wanted.empty()) {
        result.status = AnswerChoiceStatus::kNoWords;
        result.message = "Calificare tre sa aiba macar o expresie";
        return result;
    }
    // Without an index, or with a file of 0, no look-up is tried and the result is returned as
    // first made, with no matches added.
    if (index == nullptr || index->file == 0) return result;

    // One segment of the shared space per word, each closed by an end mark.
    std::vector<std::int32_t> space(static_cast<std::size_t>(kAnswerCandidateSpace));
    std::vector<Segment> segments;
    std::size_t used = 0;
    for (const std::string& word : wanted) {
        // Keys are padded to kVocWordWidth and upper-cased, ASCII letters only, before the
        // look-up.
        std::string key = PadField(word, kVocWordWidth);
        UpperAscii(key);
        // At least one free slot past `used` must remain for the end mark; otherwise the buffer
        // counts as overflowed.
        if (used + 1 >= space.size()) {
            result.status = AnswerChoiceStatus::kOverflow;
            return result;
        }
        // The room given to the look-up leaves out the last slot, so after `count` ids there is
        // always a slot for the end mark.
        const std::span<std::int32_t> room(space.data() + used, space.size() - used - 1);
        std::int32_t count = 0;
        const IndexLookupStatus status = IndexLookup(*index, key, kVocWordWidth, room, count);
        if (status == IndexLookupStatus::kOverflow) {
            result.status = AnswerChoiceStatus::kOverflow;
            return result;
        }
        if (status != IndexLookupStatus::kOk) {
            // (1): the index holds no word at all; (2): its postings are unreadable.
            result.status = AnswerChoiceStatus::kLookupFailed;
            result.message = std::string(index->count == 0 ? "Eroare pointrad(1) la cuvantul"
                                                           : "Eroare pointrad(2) la cuvantul") +
                             PadField(word, kAnswerChoiceWordWidth);
            return result;
        }
        // A segment spans only the ids, and the next word starts after the end mark. Example:
        // count 3 at used 0 gives segment [0,3), the mark at 3 and used 4.
        segments.push_back({used, used + static_cast<std::size_t>(count)});
        space[used + static_cast<std::size_t>(count)] = kPostingEnd;
        used += static_cast<std::size_t>(count) + 1;
    }

    // Candidates are the ids under the first word; each counts the words whose
    // segment holds it.
    const std::size_t w = wanted.size();
    std::vector<std::pair<std::int32_t, std::size_t>> candidates; // id, count
    std::size_t best_count = 1;
    // Each id under the first word is counted against the other words' segments by binary search,
    // which relies on each segment's ids being in ascending order.
    for (std::size_t i = segments[0].begin; i < segments[0].end; ++i) {
        const std::int32_t id = space[i];
        std::size_t count = 1;
        for (std::size_t s = 1; s < w; ++s) {
            if (std::binary_search(space.begin() + static_cast<long>(segments[s].begin),
                                   space.begin() + static_cast<long>(segments[s].end), id)) {
                ++count;
            }
        }
        candidates.emplace_back(id, count);
        best_count = std::max(best_count, count);
    }
    // A count never exceeds w, so the choice goes on only when some id is under every word.
    // Example: ids {3,5} for 12 and {5,8} for 40 give counts 1 and 2, and only id 5 goes on.
    if (best_count < w) return result;

    int best_k = kAnswerMaxWordCount;
    for (const auto& [id, count] : candidates) {
        if (count != best_count) continue;
        // The entry with this id that has the fewest annotation words.
        int entry_k = kAnswerMaxWordCount;
        std::size_t entry = 0;
        for (std::size_t p = 1; p <= table.count(); ++p) {
            const QuestionEntry& e = *table.At(p);
            if (e.id != id) continue;
            const int k = e.word_count;
            // An entry with fewer annotation words than wanted words cannot hold them all. A tie
            // on k keeps the earlier entry, and entries with kAnswerMaxWordCount words or more are
            // never taken.
            if (k < static_cast<int>(best_count) || k >= entry_k) continue;
            if (!HoldsAll(SplitAnnotation(e.annotation), wanted)) continue;
            entry_k = k;
            entry = p;
        }
        if (entry == 0) continue;
        // A lower word count than any so far clears the earlier matches; an equal one adds to
        // them.
        if (entry_k < best_k) {
            best_k = entry_k;
            result.matches.clear();
        }
        if (entry_k == best_k) result.matches.push_back({static_cast<std::int16_t>(id), entry});
    }

    // Only the first in-order match is swapped to the front; apart from that swap the matches keep
    // their order.
    for (std::size_t i = 0; i < result.matches.size(); ++i) {
        if (HoldsInOrder(SplitAnnotation(table.At(result.matches[i].entry)->annotation), wanted)) {
            std::swap(result.matches[0], result.matches[i]);
            break;
        }
    }
    return result;
}

} // namespace velunia
