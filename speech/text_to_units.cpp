#include "speech/text_to_units.h"

#include <algorithm>

#include "speech/junction_names.h"
#include "speech/letter_pairs.h"
#include "speech/number_words.h"
#include "text/case_fold.h"
#include "text/char_class.h"
#include "text/fixed_field.h"
#include "text/split_words.h"
#include "text/word_array.h"

namespace velunia {
namespace {

constexpr std::string_view kFutureAuxiliaries[] = {"voi", "vei", "va", "vom", "veţi"};

std::vector<std::string> Words(const WordArray& array) {
    std::vector<std::string> words;
    words.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
        words.emplace_back(array.Word(i));
    return words;
}

// A hyphenated word shaped like a junction name ("s-a", "i-a") is not taken
// whole: the voice's unit of that name is the junction, which holds only the
// halves of the two sounds. Nor is a word longer than a junction list's
// 12-character names, which the back end could not find again.
bool CanBeWholeUnit(std::string_view word, const UnitLookup& units) {
    if (word.empty() || word.size() > kJunctionKeyMax) return false;
    if (word.find('-') != std::string_view::npos && LooksLikeJunctionName(word)) return false;
    return units.HasUnit(word);
}

} // namespace

bool IsFutureAuxiliary(std::string_view word) {
    for (std::string_view aux : kFutureAuxiliaries)
        if (word == aux) return true;
    return false;
}

std::vector<std::string> SpeechTokens(std::string_view text) {
    std::string lowered(TrimField(text.substr(0, std::min(text.size(), kUtteranceMax))));
    LowerRomanian(lowered);
    WordArray split(kSpeechTokensMax, kSpeechTokenWidth);
    SplitSpeechWords(lowered, split);
    std::vector<std::string> tokens = Words(split);

    WordArray number_words(kSpeechTokensMax, kSpeechTokenWidth);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].empty() || !IsDigit(tokens[i][0])) continue;
        SplitSpeechWords(NumberToWords(tokens[i]), number_words);
        const std::size_t k = number_words.size();
        if (k == 0 || tokens.size() + k > kSpeechTokensMax + 1) continue;
        std::vector<std::string> inserted = Words(number_words);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), inserted.begin(),
                      inserted.end());
        i += k - 1; // the inserted words begin with letters
    }
    return tokens;
}

WordUnits UnitsOfWord(std::string_view token, std::string_view previous, const UnitLookup& units) {
    WordUnits result;
    std::string word(token.substr(0, std::min(token.size(), kSpeechTokenWidth)));
    SimplifyLetterPairs(word);
    if (CanBeWholeUnit(word, units)) {
        result.reading = WordReading::kWholeUnit;
        result.names.push_back(word);
        return result;
    }
    std::erase(word, '-');
    const std::vector<PhoneSpan> phones = SplitPhones(word);
    if (phones.size() < 2) return result; // a lone phone is spoken only as a whole unit

    const bool after_auxiliary = IsFutureAuxiliary(previous);
    std::size_t list_size = 0; // characters of " name" entries so far
    for (std::size_t j = 0; j + 1 < phones.size(); ++j) {
        std::string key = JunctionName(word, phones, j);
        if (j + 2 == phones.size() && after_auxiliary) {
            std::string variant = key + "1";
            if (units.HasUnit(variant)) key = std::move(variant);
        }
        if (!units.HasUnit(key)) {
            // A missing junction: the word is spelled with the letters the
            // voice has.
            result.names.clear();
            for (char letter : word) {
                const std::string name(1, letter);
                if (units.HasUnit(name)) result.names.push_back(name);
            }
            result.reading = result.names.empty() ? WordReading::kSilent : WordReading::kLetters;
            return result;
        }
        if (list_size + 1 + key.size() <= kWordJunctionsMax) {
            list_size += 1 + key.size();
            result.names.push_back(std::move(key));
        }
    }
    result.reading = WordReading::kJunctions;
    return result;
}

std::string TextToUnits(std::string_view text, const UnitLookup& units) {
    const std::vector<std::string> tokens = SpeechTokens(text);
    std::string out;
    out.reserve(kUtteranceMax);
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const WordUnits word = UnitsOfWord(
            tokens[t], t > 0 ? std::string_view(tokens[t - 1]) : std::string_view(), units);
        // Two blanks before a word's junctions, one before a whole-word unit,
        // none at the start of the list.
        std::string_view separator = out.empty() ? "" : " ";
        if (!out.empty() && word.reading != WordReading::kWholeUnit) separator = "  ";
        for (const std::string& name : word.names) {
            if (out.size() + separator.size() + name.size() > kUtteranceMax) return out;
            out += separator;
            out += name;
            separator = " ";
        }
    }
    return out;
}

} // namespace velunia
