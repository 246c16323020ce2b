/*
 * Collects, for every junction name the front end makes, a short list of carrier words in which
 * that junction can be recorded. AddText splits a text with SpeechTokens and drops the pause
 * marker and unread numerals. It gives each remaining word its spoken form and hands it to
 * AddWord. AddWord names each pair of neighbouring phones with JunctionName and keeps the
 * kCarriersPerName lowest-ranked words for each name. WordCounts runs the same tokenising and
 * filtering but keeps the hyphens.
 */
#include "speech/tools/junction_inventory.h"

#include <algorithm>

#include "speech/junction_names.h"
#include "speech/letter_pairs.h"
#include "speech/text_to_units.h"
#include "text/char_class.h"
#include "text/split_words.h"

namespace velunia::voice {
namespace {

// The word whose phones the front end names: simplified, hyphens removed.
std::string SpokenForm(std::string word) {
    // Simplification runs before the hyphens go; the tests show "photo" coming out as "foto".
    SimplifyLetterPairs(word);
    std::erase(word, '-');
    return word;
}

} // namespace

// An empty token is not a word.
bool IsSpokenWord(std::string_view token) {
    // Digits are left only by numerals too long to read; the pause marker
    // is a unit of its own.
    return !token.empty() && token != kSpeechPause &&
           std::none_of(token.begin(), token.end(), [](char c) { return IsDigit(c); });
}

void JunctionInventory::AddText(std::string_view text, int rank_base) {
    for (const std::string& token : SpeechTokens(text))
        if (IsSpokenWord(token)) AddWord(SpokenForm(token), rank_base);
}

// Rank is rank_base plus the byte length: "casa" added with base 0 gets rank 4. Junction j lies
// between phone j and phone j+1, so a word of fewer than two phones adds nothing.
void JunctionInventory::AddWord(const std::string& word, int rank_base) {
    const std::vector<PhoneSpan> phones = SplitPhones(word);
    const int rank = rank_base + static_cast<int>(word.size());
    for (std::size_t j = 0; j + 1 < phones.size(); ++j) {
        // operator[] creates the list for a new name, and the insert below then fills it.
        std::vector<Carrier>& carriers = junctions_[JunctionName(word, phones, j)];
        // A full list whose worst rank is no higher is skipped early, so on equal ranks the
        // carrier added first stays.
        if (carriers.size() == kCarriersPerName && carriers.back().rank <= rank) continue;
        // A word already listed under this name is not added twice, so only its first junction
        // with that name is kept.
        const bool known = std::any_of(carriers.begin(), carriers.end(),
                                       [&](const Carrier& c) { return c.word == word; });
        if (known) continue;
        // upper_bound places the new carrier after those of equal rank, which keeps the list
        // sorted and lets earlier words win ties.
        const auto at = std::upper_bound(carriers.begin(), carriers.end(), rank,
                                         [](int r, const Carrier& c) { return r < c.rank; });
        carriers.insert(at, Carrier{word, j, rank});
        if (carriers.size() > kCarriersPerName) carriers.pop_back();
    }
}

// Tokens are counted after simplification but with their hyphens, so "s-a" stays "s-a".
std::unordered_map<std::string, std::size_t> WordCounts(const std::vector<std::string>& texts) {
    std::unordered_map<std::string, std::size_t> counts;
    for (const std::string& text : texts)
        for (std::string& token : SpeechTokens(text)) {
            if (!IsSpokenWord(token)) continue;
            SimplifyLetterPairs(token);
            ++counts[token];
        }
    return counts;
}

} // namespace velunia::voice
