/*
 * Takes fuzzer bytes apart into flags, index, junction list and sound, and puts such inputs
 * together again for seed files. Each length-prefixed part is cut to the bytes that remain, so any
 * input splits without reading past its end. A plain index is scrambled with its own size as the
 * seed before the target writes it.
 */
#include "speech/fuzz/voice_fuzz_input.h"

#include <algorithm>

#include "speech/unit_scramble.h"

namespace velunia {
namespace {

// A length field and the bytes it counts, cut to what is left.
std::string_view TakePart(std::string_view& rest) {
    std::size_t length = 0;
    if (rest.size() >= 2) {
        // The length is little-endian: bytes 0x05 0x01 give 261.
        length = static_cast<std::uint8_t>(rest[0]) | static_cast<std::uint8_t>(rest[1]) << 8;
        rest.remove_prefix(2);
    } else {
        // A single leftover byte cannot hold a length, so it is dropped and this part and all
        // later parts are empty.
        rest = {};
    }
    length = std::min(length, rest.size());
    const std::string_view part = rest.substr(0, length);
    rest.remove_prefix(length);
    return part;
}

void AppendPart(std::string& out, std::string_view part) {
    // The size goes low byte first, the order TakePart reads.
    out.push_back(static_cast<char>(part.size() & 0xFF));
    out.push_back(static_cast<char>(part.size() >> 8 & 0xFF));
    out.append(part);
}

} // namespace

VoiceFuzzInput SplitVoiceFuzzInput(const std::uint8_t* data, std::size_t size) {
    VoiceFuzzInput input;
    // Empty input gives flags 0 and every part empty.
    if (size == 0) return input;
    input.flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view index = TakePart(rest);
    input.index.assign(index.begin(), index.end());
    if (input.flags & kVoiceFuzzPlainIndex)
        UnitScramble(input.index.data(), input.index.size(),
                     static_cast<std::uint32_t>(input.index.size()));
    input.list = std::string(TakePart(rest));
    // Whatever follows the list, of any length, is the sound.
    input.sound.assign(rest.begin(), rest.end());
    return input;
}

std::string JoinVoiceFuzzInput(std::uint8_t flags, const std::vector<std::uint8_t>& index,
                               std::string_view list, const std::vector<std::uint8_t>& sound) {
    std::string out(1, static_cast<char>(flags));
    AppendPart(out, std::string_view(reinterpret_cast<const char*>(index.data()), index.size()));
    AppendPart(out, list);
    out.append(reinterpret_cast<const char*>(sound.data()), sound.size());
    return out;
}

} // namespace velunia
