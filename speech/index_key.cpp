/*
 * Converts unit names to and from 24-byte index keys by blank-padding and shifting the whole byte
 * string four bits right.
 */
#include "speech/index_key.h"

namespace velunia {

IndexKeyBytes IndexKey(std::string_view name) {
    std::array<std::uint8_t, kIndexKeyBytes> padded;
    padded.fill(' ');
    for (std::size_t i = 0; i < name.size() && i < kIndexKeyBytes; ++i)
        padded[i] = static_cast<std::uint8_t>(name[i]);
    IndexKeyBytes key{};
    // For "a" (0x61) then a blank (0x20): key[0] = 0x06, key[1] = 0x12.
    key[0] = static_cast<std::uint8_t>(padded[0] >> 4);
    for (std::size_t j = 1; j < kIndexKeyBytes; ++j)
        key[j] = static_cast<std::uint8_t>(((padded[j - 1] & 0x0F) << 4) | (padded[j] >> 4));
    return key;
}

std::string IndexKeyName(const IndexKeyBytes& key) {
    std::string name(kIndexKeyBytes, ' ');
    for (std::size_t j = 0; j + 1 < kIndexKeyBytes; ++j)
        name[j] = static_cast<char>(((key[j] & 0x0F) << 4) | (key[j + 1] >> 4));
    // The key lacks this byte's low nibble, so it is taken as a blank and trimmed with the rest.
    name[kIndexKeyBytes - 1] = ' ';
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

} // namespace velunia
