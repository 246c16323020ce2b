/*
 * Reads and writes the class numbers of one word in the semantic dictionary, filed under the key
 * SemanticDictionaryKey builds.
 */
#include "knowledge/semnif_dictionary.h"

#include "text/case_fold.h"
#include "text/fixed_field.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_store.h"

namespace velunia {

std::string SemanticDictionaryKey(std::string_view word) {
    // Bytes past the 24th are cut off before upper-casing, so words that differ only there share a
    // key.
    std::string key(word.substr(0, kSemanticWordWidth));
    UpperRomanian(key);
    return PadField(key, kSemanticKeyLength);
}

std::vector<std::int16_t> ReadWordClasses(VocHandle file, std::int32_t n, std::string_view word) {
    std::vector<std::int16_t> classes;
    std::string value = SemanticDictionaryKey(word);
    if (VocRead(value, kSemanticKeyLength, n, file, kVocHashText).status != VocStatus::kOk) {
        return classes;
    }
    // The class numbers follow the 30 key bytes in pairs, low byte first: bytes 0x2C 0x01 give
    // 300. An odd trailing byte is ignored.
    for (std::size_t i = kSemanticKeyLength; i + 1 < value.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(value[i]);
        const auto high = static_cast<std::uint8_t>(value[i + 1]);
        classes.push_back(static_cast<std::int16_t>(low | (high << 8)));
    }
    return classes;
}

VocStatus WriteWordClasses(VocHandle file, std::int32_t n, std::string_view word,
                           std::span<const std::int16_t> classes) {
    std::string value = SemanticDictionaryKey(word);
    const std::size_t count = classes.size() < kMaxWordClasses ? classes.size() : kMaxWordClasses;
    // Pairs are appended after the key low byte first, which is the layout ReadWordClasses
    // expects. Negative numbers survive the round trip through uint16.
    for (std::size_t i = 0; i < count; ++i) {
        const auto bits = static_cast<std::uint16_t>(classes[i]);
        value.push_back(static_cast<char>(bits & 0xFF));
        value.push_back(static_cast<char>(bits >> 8));
    }
    return VocWrite(value, kSemanticKeyLength, n, file, kVocHashText).status;
}

} // namespace velunia
