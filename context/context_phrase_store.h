// expr_din_contexte.dat: the stored phrases of the codes table, one VOC value
// per code. Key: the code as a 32-bit little-endian integer (4 bytes, hash
// method 1). Data: the phrase's body, trimmed, blank-padded to an even length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vocab/voc_file.h"
#include "vocab/voc_status.h"

namespace velunia {

inline constexpr int kPhraseKeyLength = 4;

std::string PhraseStoreKey(std::int32_t code);

VocStatus WriteStoredPhrase(VocHandle file, std::int32_t n, std::int32_t code,
                            std::string_view phrase);

// The phrase of `code` (trailing blanks dropped) into `phrase`.
VocStatus ReadStoredPhrase(VocHandle file, std::int32_t n, std::int32_t code, std::string& phrase);

} // namespace velunia
