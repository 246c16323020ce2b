// The semantic word dictionary "sabcuv.dat" (kSemanticDictionaryFileName, with
// the other data files' names in context/context_data.h): for each word, the
// numbers of the semantic classes it belongs to.
//
// A VOC file whose values are filed under 30-byte keys (the word upper-cased
// with UpperRomanian and blank-padded), hash method 5; the data after the key
// is a list of 16-bit little-endian class numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/voc_file.h"
#include "vocab/voc_status.h"

namespace velunia {

inline constexpr int kSemanticKeyLength = 30;
// Words reach the dictionary from the splitters in 24-byte fields, so only
// their first 24 bytes can ever be asked for.
inline constexpr std::size_t kSemanticWordWidth = 24;
// Classes one word may carry in the dictionary.
inline constexpr std::size_t kMaxWordClasses = 200;

// The key of `word`: its first 24 bytes upper-cased with UpperRomanian,
// blank-padded to 30.
std::string SemanticDictionaryKey(std::string_view word);

// The class numbers of `word` in the order stored; empty when the word is
// absent or its entry cannot be read.
std::vector<std::int16_t> ReadWordClasses(VocHandle file, std::int32_t n, std::string_view word);

// Files the class numbers of `word` (at most kMaxWordClasses; the rest are
// dropped), replacing what was there.
VocStatus WriteWordClasses(VocHandle file, std::int32_t n, std::string_view word,
                           std::span<const std::int16_t> classes);

} // namespace velunia
