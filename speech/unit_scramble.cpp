#include "speech/unit_scramble.h"

#include <array>

namespace velunia {
namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;
constexpr std::size_t kLanes = 8;

// State after k steps from s: s * multiplier[k-1] + increment[k-1]. Eight
// states computed from one are independent of each other, which lets the
// processor work on eight bytes at once instead of one step after another.
struct JumpAhead {
    std::array<std::uint32_t, kLanes> multiplier{};
    std::array<std::uint32_t, kLanes> increment{};
};

constexpr JumpAhead MakeJumpAhead() {
    JumpAhead j;
    std::uint32_t a = kMultiplier;
    std::uint32_t c = kIncrement;
    for (std::size_t k = 0; k < kLanes; ++k) {
        j.multiplier[k] = a;
        j.increment[k] = c;
        a *= kMultiplier;
        c = c * kMultiplier + kIncrement;
    }
    return j;
}

constexpr JumpAhead kJump = MakeJumpAhead();

} // namespace

void UnitScramble(std::uint8_t* bytes, std::size_t length, std::uint32_t seed) {
    if (bytes == nullptr) return;
    std::uint32_t state = seed;
    std::size_t i = 0;
    for (; i + kLanes <= length; i += kLanes) {
        for (std::size_t k = 0; k < kLanes; ++k)
            bytes[i + k] ^=
                static_cast<std::uint8_t>((state * kJump.multiplier[k] + kJump.increment[k]) >> 16);
        state = state * kJump.multiplier[kLanes - 1] + kJump.increment[kLanes - 1];
    }
    for (; i < length; ++i) {
        state = state * kMultiplier + kIncrement;
        bytes[i] ^= static_cast<std::uint8_t>(state >> 16);
    }
}

} // namespace velunia
