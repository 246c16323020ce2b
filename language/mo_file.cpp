/*
 * Parses a compiled gettext message catalogue held in memory. The magic number at offset 0 fixes
 * the byte order. The words at offsets 8, 12 and 16 give the entry count and the offsets of the
 * original and translation tables, where each entry is a length followed by an offset. Only the
 * translations are copied out, split at NUL into their plural forms.
 */
#include "language/mo_file.h"

#include <cstdint>

namespace velunia::language {
namespace {

constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kMagicSwapped = 0xDE120495;

// Assembles four bytes little-endian, or big-endian when swapped is set; the caller must keep at +
// 4 within bytes.
std::uint32_t ReadWord(std::string_view bytes, std::size_t at, bool swapped) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<std::uint32_t>(
            static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]));
        v |= swapped ? b << (8 * (3 - i)) : b << (8 * i);
    }
    return v;
}

} // namespace

std::string_view MoStatusText(MoStatus status) {
    switch (status) {
    case MoStatus::kOk:
        return "ok";
    case MoStatus::kTooShort:
        return "fişier prea scurt";
    case MoStatus::kBadMagic:
        return "nu este un catalog de mesaje";
    case MoStatus::kBadTable:
        return "tabelă de texte în afara fişierului";
    }
    return "stare necunoscută";
}

MoStatus ReadMoTranslations(std::string_view bytes, std::vector<std::string>& out) {
    if (bytes.size() < 20) return MoStatus::kTooShort;
    const std::uint32_t magic = ReadWord(bytes, 0, false);
    if (magic != kMagic && magic != kMagicSwapped) return MoStatus::kBadMagic;
    const bool swapped = magic == kMagicSwapped;
    // The values are widened to 64 bits so that count * 8 and offset + length cannot wrap when the
    // file's words are near 2^32.
    const std::uint64_t count = ReadWord(bytes, 8, swapped);
    const std::uint64_t originals = ReadWord(bytes, 12, swapped);
    const std::uint64_t translations = ReadWord(bytes, 16, swapped);
    // Both tables must end within the file, and this keeps every ReadWord in the loop in range,
    // including the offset word at entry + 4.
    if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size())
        return MoStatus::kBadTable;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t origLength =
            ReadWord(bytes, static_cast<std::size_t>(originals + i * 8), swapped);
        const std::uint64_t length =
            ReadWord(bytes, static_cast<std::size_t>(translations + i * 8), swapped);
        const std::uint64_t offset =
            ReadWord(bytes, static_cast<std::size_t>(translations + i * 8 + 4), swapped);
        if (offset + length > bytes.size()) return MoStatus::kBadTable;
        if (origLength == 0) continue; // the catalogue's header
        std::string_view text =
            bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        // Plural forms follow each other, separated by NUL.
        while (true) {
            const std::size_t nul = text.find('\0');
            // When no NUL is left, find returns npos and substr takes the rest, so the last form
            // is added before the loop ends; "a\0b" gives "a" and "b".
            out.emplace_back(text.substr(0, nul));
            if (nul == std::string_view::npos) break;
            text.remove_prefix(nul + 1);
        }
    }
    return MoStatus::kOk;
}

} // namespace velunia::language
