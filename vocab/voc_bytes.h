// Little-endian integers inside records and keys. Every integer of the file
// format is stored low byte first, whatever the machine.
#pragma once

#include <cstdint>

namespace velunia::voc_detail {

inline std::int32_t GetInt32(const std::uint8_t* p) {
    std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

inline std::int16_t GetInt16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(std::uint16_t(p[0] | p[1] << 8));
}

inline void PutInt32(std::uint8_t* p, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

inline void PutInt16(std::uint8_t* p, int value) {
    auto v = static_cast<std::uint16_t>(value);
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

// Views of char strings as bytes.
inline const std::uint8_t* Bytes(const char* p) { return reinterpret_cast<const std::uint8_t*>(p); }
inline std::uint8_t* Bytes(char* p) { return reinterpret_cast<std::uint8_t*>(p); }

} // namespace velunia::voc_detail
