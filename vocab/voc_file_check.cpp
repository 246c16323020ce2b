/*
 * Sorts a VOC file into whole, missing, unreadable header, or shorter than its header's N, and
 * builds the damage message for the two damaged cases. CheckVocFile asks the filesystem whether
 * the file exists and how large it is. It then opens the file through FileOpen to get N and closes
 * it again through ScopedVocFile on every return. The message is built from byte escapes and the
 * given name.
 */
#include "vocab/voc_file_check.h"

#include <filesystem>

#include "vocab/voc_file.h"

namespace velunia {

const char* VocFileCheckName(VocFileCheck check) {
    switch (check) {
    case VocFileCheck::kWhole:
        return "kWhole";
    case VocFileCheck::kMissing:
        return "kMissing";
    case VocFileCheck::kBadHeader:
        return "kBadHeader";
    case VocFileCheck::kShorterThanN:
        return "kShorterThanN";
    }
    // Reached only for a value outside the four enumerators, such as a cast integer.
    return "VocFileCheck(?)";
}

VocFileCheck CheckVocFile(const std::string& path) {
    std::error_code ec;
    // Anything that is not a regular file, a directory for example, counts as missing; the
    // error_code overloads report filesystem errors instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return VocFileCheck::kMissing;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return VocFileCheck::kMissing;
    VocOpened opened = FileOpen(path);
    // Only a successful open has a handle to close; 0 makes the guard do nothing.
    ScopedVocFile closer(opened.status == VocFileStatus::kOk ? opened.handle : 0);
    // A file too short for record 1, or one whose N is below 1, counts as damaged, not missing.
    if (opened.status == VocFileStatus::kReadFailed || opened.status == VocFileStatus::kBadHeader)
        return VocFileCheck::kBadHeader;
    // Other open failures, such as having no free handle, are reported as missing.
    if (opened.status != VocFileStatus::kOk) return VocFileCheck::kMissing;
    // Records 1..N are addressed by the hash; the file must reach the last.
    if (size < static_cast<std::uintmax_t>(opened.n) * kVocRecordSize)
        return VocFileCheck::kShorterThanN;
    return VocFileCheck::kWhole;
}

std::string VocFileDamageMessage(std::string_view name, VocFileCheck check) {
    // Both damaged messages start with this prefix, which the test looks for.
    const std::string file = "Fi\xBAierul " + std::string(name) + " este deteriorat: ";
    switch (check) {
    case VocFileCheck::kWhole:
    case VocFileCheck::kMissing:
        return {};
    case VocFileCheck::kBadHeader:
        return file + "antetul nu poate fi citit.";
    case VocFileCheck::kShorterThanN:
        return file + "are mai pu\xFEine \xEEnregistr\xE3ri dec\xE2t arat\xE3 antetul.";
    }
    return {};
}

} // namespace velunia
