/*
 * Checks, opens, loads and recreates the semantic index file, and maps its statuses to names and
 * user messages. SemanticIndex owns the open handle through file_ and mirrors it in index_, whose
 * list id is set on construction and again on every Close, so a closed index is always ready to be
 * loaded again. SemnifOpen checks the file's header and record count before trusting it, then
 * loads the word list through OpenAndLoad and refuses a loaded index with no word. SemnifReset
 * removes the file, creates an empty one and opens it through the same OpenAndLoad.
 */
#include "knowledge/semnif_index.h"

#include "vocab/record_file.h"
#include "vocab/voc_file_check.h"
#include "vocab/voc_word_list.h"

namespace velunia {

// Both switches name every enumerator; the trailing return covers a value cast from an int outside
// the enum.
const char* SemnifStatusName(SemnifStatus status) {
    switch (status) {
    case SemnifStatus::kOk:
        return "kOk";
    case SemnifStatus::kCreateFailed:
        return "kCreateFailed";
    case SemnifStatus::kOpenFailed:
        return "kOpenFailed";
    case SemnifStatus::kNoMemory:
        return "kNoMemory";
    case SemnifStatus::kLoadFailed:
        return "kLoadFailed";
    case SemnifStatus::kBadHeader:
        return "kBadHeader";
    case SemnifStatus::kShorterThanN:
        return "kShorterThanN";
    case SemnifStatus::kNoWords:
        return "kNoWords";
    }
    return "SemnifStatus(?)";
}

std::string_view SemnifStatusMessage(SemnifStatus status) {
    switch (status) {
    case SemnifStatus::kOk:
        return "";
    case SemnifStatus::kCreateFailed:
        return "Eroare creare SEMNIF.VOC.";
    case SemnifStatus::kOpenFailed:
        return "Eroare deschidere SEMNIF.VOC.";
    case SemnifStatus::kNoMemory:
        return "Memorie insuficienta pentru incarcare VOC.";
    case SemnifStatus::kLoadFailed:
        return "Eroare incarcare VOC.";
    case SemnifStatus::kBadHeader:
        return "Fi\xBAierul SEMNIF.VOC este deteriorat: antetul nu poate fi citit.";
    case SemnifStatus::kShorterThanN:
        return "Fi\xBAierul SEMNIF.VOC este deteriorat: are mai pu\xFEine \xEEnregistr\xE3ri "
               "dec\xE2t arat\xE3 antetul.";
    case SemnifStatus::kNoWords:
        return "Fi\xBAierul SEMNIF.VOC este deteriorat: nu con\xFEine niciun cuv\xE2nt.";
    }
    return "";
}

// Only the three start-up checks count as damage; create, open, memory and load failures do not.
bool SemnifDamaged(SemnifStatus status) {
    return status == SemnifStatus::kBadHeader || status == SemnifStatus::kShorterThanN ||
           status == SemnifStatus::kNoWords;
}

std::string SemanticIndexPath(std::string_view directory) {
    return VocFilePath(directory, kSemanticIndexName);
}

void SemanticIndex::Close() {
    file_.Reset();
    // index_ is reset to a fresh VocIndex, which clears its file, n and loaded words. The list id
    // is then set again so that the next load reads the semantic list.
    index_ = VocIndex{};
    index_.list_id = kSemanticIndexListId;
}

SemnifStatus SemanticIndex::OpenAndLoad(const std::string& path) {
    // Closing first drops any earlier handle and word list, so a reopen never mixes two files.
    Close();
    const VocOpened opened = FileOpen(path);
    if (opened.status != VocFileStatus::kOk) return SemnifStatus::kOpenFailed;
    // From here file_ owns the handle, so the Close on a failed load below releases it.
    file_.Reset(opened.handle);
    index_.file = opened.handle;
    index_.n = opened.n;
    const WordListStatus loaded = VocLoadWordList(index_);
    if (loaded == WordListStatus::kOk) return SemnifStatus::kOk;
    Close();
    // Only a memory shortage keeps its own status; every other load failure becomes kLoadFailed.
    return loaded == WordListStatus::kNoMemory ? SemnifStatus::kNoMemory
                                               : SemnifStatus::kLoadFailed;
}

namespace {

// What the file itself says before its word list is trusted.
SemnifStatus CheckSemanticIndexFile(const std::string& path) {
    // A missing file is not reported here; it goes on to OpenAndLoad, whose open then decides its
    // status.
    switch (CheckVocFile(path)) {
    case VocFileCheck::kBadHeader:
        return SemnifStatus::kBadHeader;
    case VocFileCheck::kShorterThanN:
        return SemnifStatus::kShorterThanN;
    case VocFileCheck::kWhole:
    case VocFileCheck::kMissing:
        break;
    }
    return SemnifStatus::kOk;
}

} // namespace

SemnifStatus SemanticIndex::SemnifOpen(std::string_view directory, MessageSink& messages) {
    const std::string path = SemanticIndexPath(directory);
    SemnifStatus status = CheckSemanticIndexFile(path);
    if (status == SemnifStatus::kOk) status = OpenAndLoad(path);
    // count is only looked at after a successful load, which is why kOk is tested first.
    if (status == SemnifStatus::kOk && index_.count == 0) {
        Close();
        status = SemnifStatus::kNoWords;
    }
    if (status != SemnifStatus::kOk) {
        messages.Show(SemnifStatusMessage(status), "", MessageKind::kError);
    }
    return status;
}

SemnifStatus SemanticIndex::SemnifReset(std::string_view directory) {
    Close();
    const std::string path = SemanticIndexPath(directory);
    // The removal's result is ignored; the create below alone decides whether the reset fails.
    RemoveRecordFile(path);
    if (VocCreate(kSemanticIndexName, directory, kSemanticIndexRecords) != VocFileStatus::kOk) {
        return SemnifStatus::kCreateFailed;
    }
    // The new index is empty, but the kNoWords check of SemnifOpen is not applied here, so it
    // opens with kOk.
    return OpenAndLoad(path);
}

} // namespace velunia
