// Whether a VOC data file that the program only reads is whole: a header
// with a usable N, and at least the N records the header promises. A file
// cut short by a failed copy still opens, and every look-up past its end
// then finds nothing, so the fault would otherwise go unnoticed.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

enum class [[nodiscard]] VocFileCheck : int {
    kWhole = 0,
    kMissing,     // no such file: the loader's own message says so
    kBadHeader,   // record 1 cannot be read or holds no usable N
    kShorterThanN // fewer records than the header's N
};

const char* VocFileCheckName(VocFileCheck check);

// Looks at the file at `path` without keeping it open.
VocFileCheck CheckVocFile(const std::string& path);

// The Windows-1250 sentence that names the damaged file `name`; empty for
// kWhole and kMissing.
std::string VocFileDamageMessage(std::string_view name, VocFileCheck check);

} // namespace velunia
