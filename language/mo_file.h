// Reader of compiled message catalogues (.mo files): the translated texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia::language {

enum class [[nodiscard]] MoStatus {
    kOk = 0,
    kTooShort, // smaller than its header
    kBadMagic, // not a message catalogue
    kBadTable, // a string table or string lies outside the file
};

std::string_view MoStatusText(MoStatus status);

// Appends to `out` every translation of the catalogue `bytes` (UTF-8, as the
// catalogue stores them), each plural form separately; the header entry (empty
// original) is skipped. Either byte order is read.
MoStatus ReadMoTranslations(std::string_view bytes, std::vector<std::string>& out);

} // namespace velunia::language
