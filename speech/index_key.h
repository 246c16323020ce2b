// Keys of the unit index: names are stored shifted right by four bits.
//
// The name is blank-padded (or cut) to 24 bytes b0..b23; the key is that byte
// string shifted right by four bits as a whole: k0 = b0 >> 4 and
// kj = (b(j-1) & 0x0F) << 4 | bj >> 4. The low nibble of b23 is lost, which
// costs nothing: names are at most 12 characters, so b23 is always a blank.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velunia {

inline constexpr std::size_t kIndexKeyBytes = 24;
using IndexKeyBytes = std::array<std::uint8_t, kIndexKeyBytes>;

IndexKeyBytes IndexKey(std::string_view name);

// The name back from its key, without its trailing blanks (for tools that
// list a voice). The last byte is taken to be a blank.
std::string IndexKeyName(const IndexKeyBytes& key);

} // namespace velunia
