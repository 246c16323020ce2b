/*
 * Stores and reads back the phrases of expr_din_contexte.dat, one VOC value per code. Writing and
 * reading both build the key with PhraseStoreKey, so a phrase written under a code is found again
 * with the same code.
 */
#include "context/context_phrase_store.h"

#include "text/fixed_field.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_store.h"

namespace velunia {

std::string PhraseStoreKey(std::int32_t code) {
    // The least significant byte comes first. For example, 501 (0x1F5) gives the bytes F5, 01, 00,
    // 00. A negative code keeps its two's-complement bytes.
    const auto u = static_cast<std::uint32_t>(code);
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
            static_cast<char>(u >> 24)};
}

VocStatus WriteStoredPhrase(VocHandle file, std::int32_t n, std::int32_t code,
                            std::string_view phrase) {
    std::string value = PhraseStoreKey(code);
    value += TrimField(phrase);
    // The value is blank-padded to an even length. For example, a 4-byte key plus "de la" (5
    // bytes) is 9, which is padded to 10.
    if (value.size() % 2 != 0) value += ' ';
    return VocWrite(value, kPhraseKeyLength, n, file, kVocHashInt32).status;
}

VocStatus ReadStoredPhrase(VocHandle file, std::int32_t n, std::int32_t code, std::string& phrase) {
    std::string buffer = PhraseStoreKey(code);
    // buffer holds the key going in; after a successful read, the phrase is whatever follows the
    // first four bytes, with trailing blanks trimmed.
    const VocReadResult read = VocRead(buffer, kPhraseKeyLength, n, file, kVocHashInt32);
    if (read.status != VocStatus::kOk) return read.status;
    phrase = TrimField(std::string_view(buffer).substr(kPhraseKeyLength));
    return VocStatus::kOk;
}

} // namespace velunia
