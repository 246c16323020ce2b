/*
 * Finds the codes of stored phrases that a text contains. FindCodes looks each text word up
 * upper-cased in the index, pools and sorts the returned codes, and keeps a code found more than
 * once only if its phrase's words, taken from PhraseWords, occur in the text in order. PhraseWords
 * reads each phrase once per finder and caches its words in phrases_.
 */
#include "restore/voc_code_finder.h"

#include <algorithm>
#include <span>

#include "text/case_fold.h"
#include "context/context_phrase_store.h"
#include "text/split_words.h"
#include "vocab/voc_index.h"
#include "vocab/voc_word_list.h"

namespace velunia {

std::vector<std::string> FoundCodeWords(std::string_view text) {
    WordArray words(kFoundCodeWords, kVocWordWidth);
    SplitSpeechWords(text, words);
    return words.fields();
}

const std::vector<std::string>* VocCodeFinder::PhraseWords(int code) {
    auto it = phrases_.find(code);
    if (it == phrases_.end()) {
        std::string phrase;
        std::vector<std::string> words;
        if (ReadStoredPhrase(store_, store_n_, code, phrase) == VocStatus::kOk)
            words = FoundCodeWords(phrase);
        // Cached even when the read fails, so the phrase is not read again and its empty list
        // makes the code fail the check in FindCodes.
        it = phrases_.emplace(code, std::move(words)).first;
    }
    return &it->second;
}

std::vector<int> VocCodeFinder::FindCodes(std::string_view text) {
    const std::vector<std::string> words = FoundCodeWords(text);
    if (words.size() < 2 || index_.count == 0) return {};

    // Each word's codes, ascending and each once, one after the other.
    std::vector<std::int32_t> ids(kFoundCodePostings);
    std::vector<std::int32_t> all;
    std::int32_t used = 0;
    for (const std::string& word : words) {
        std::string upper = word;
        UpperAscii(upper);
        std::int32_t count = 0;
        // Each lookup writes into the still unused tail of ids, so all words together share
        // kFoundCodePostings codes.
        const std::span<std::int32_t> room(ids.data() + used,
                                           static_cast<std::size_t>(kFoundCodePostings - used));
        if (room.empty()) break;
        // Every status leaves `count` good numbers in `room` (an overflow the
        // smallest, a failure those found before it): take them whatever it is.
        static_cast<void>(IndexLookup(index_, upper, kVocWordWidth, room, count));
        all.insert(all.end(), room.begin(), room.begin() + count);
        used += count;
    }
    // Sorting puts equal codes side by side: words giving {3, 7} and {7, 9} pool to {3, 7, 7, 9},
    // where only 7 repeats.
    std::sort(all.begin(), all.end());

    std::vector<int> found;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        while (j < all.size() && all[j] == all[i])
            ++j;
        if (j - i > 1) {
            const std::vector<std::string>* phrase = PhraseWords(all[i]);
            // The phrase's words, in order, among the text's words.
            std::size_t matched = 0;
            for (const std::string& w : words)
                if (matched < phrase->size() && w == (*phrase)[matched]) ++matched;
            if (!phrase->empty() && matched == phrase->size()) found.push_back(all[i]);
        }
        i = j;
    }
    return found;
}

} // namespace velunia
