// The light scrambling of words stored in VOC files: word-list keys, posting
// keys and the "[*LISTACUV*]" blocks. Not a cipher; it keeps the words from
// being read straight off the file. Each 12-byte word and each 492-byte list
// block is scrambled as one unit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velunia {

inline constexpr std::uint16_t kVocScrambleK = 6173;

// In place, over `size` bytes (an even count; a last odd byte stays as it is).
// The first 16-bit word w0 seeds x = w0*M + D and becomes K - w0; each further
// word gets bits 16..31 of x := x*M + D added; then bytes 1 and 2, 3 and 4, ...
// change places (size/2 - 1 pairs).
void VocScramble(char* data, std::size_t size);
void VocUnscramble(char* data, std::size_t size);

} // namespace velunia
