/*
 * Scrambles and unscrambles a byte buffer as 16-bit little-endian words, in place. The first word
 * is replaced by K minus itself and seeds a linear generator, whose stream is added to the later
 * words before neighbouring bytes change places. Unscrambling undoes the same steps in reverse
 * order.
 */
#include "vocab/voc_scramble.h"

#include <utility>

namespace velunia {

namespace {

// Multiplier and increment of the generator x := x*M + D.
constexpr std::uint32_t kM = 1103515245u;
constexpr std::uint32_t kD = 12345u;

std::uint16_t Word(const char* data, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[2 * i]) |
                                      static_cast<unsigned char>(data[2 * i + 1]) << 8);
}

void SetWord(char* data, std::size_t i, std::uint16_t w) {
    data[2 * i] = static_cast<char>(w & 0xFF);
    data[2 * i + 1] = static_cast<char>(w >> 8);
}

// w0 is sign-extended first, so for example 0xFFFF seeds as -1*M + D taken modulo 2^32.
std::uint32_t Seed(std::uint16_t w0) {
    const auto signed_w0 = static_cast<std::int32_t>(static_cast<std::int16_t>(w0));
    return static_cast<std::uint32_t>(signed_w0) * kM + kD;
}

// Swaps bytes 1-2, 3-4, ..., words-1 pairs in all; doing it twice restores the order.
void SwapPairs(char* data, std::size_t words) {
    for (std::size_t j = 0; j + 2 <= words; ++j)
        std::swap(data[1 + 2 * j], data[2 + 2 * j]);
}

// Adds (sign +1) or subtracts (-1) the generator stream from words 1.. .
void Stream(char* data, std::size_t words, std::uint32_t x, int sign) {
    for (std::size_t i = 1; i < words; ++i) {
        x = x * kM + kD;
        const auto add = static_cast<std::uint16_t>(x >> 16);
        const std::uint16_t w = Word(data, i);
        SetWord(data, i, static_cast<std::uint16_t>(sign > 0 ? w + add : w - add));
    }
}

} // namespace

// The seed is taken from the original w0, before word 0 is replaced; a last odd byte lies outside
// `words` and is untouched.
void VocScramble(char* data, std::size_t size) {
    const std::size_t words = size / 2;
    if (data == nullptr || words == 0) return;
    const std::uint16_t w0 = Word(data, 0);
    // K - w0 is its own inverse modulo 2^16, so VocUnscramble gets w0 back by subtracting again.
    SetWord(data, 0, static_cast<std::uint16_t>(kVocScrambleK - w0));
    Stream(data, words, Seed(w0), +1);
    SwapPairs(data, words);
}

void VocUnscramble(char* data, std::size_t size) {
    const std::size_t words = size / 2;
    if (data == nullptr || words == 0) return;
    // The swap is undone first, so that word 0 and the later words are back in place before they
    // are read.
    SwapPairs(data, words);
    const auto w0 = static_cast<std::uint16_t>(kVocScrambleK - Word(data, 0));
    SetWord(data, 0, w0);
    Stream(data, words, Seed(w0), -1);
}

} // namespace velunia
