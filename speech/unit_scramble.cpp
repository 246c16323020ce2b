#include "speech/unit_scramble.h"

namespace velunia {

void UnitScramble(std::uint8_t* bytes, std::size_t length, std::uint32_t seed) {
    if (bytes == nullptr) return;
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] ^= static_cast<std::uint8_t>(state >> 16);
    }
}

} // namespace velunia
