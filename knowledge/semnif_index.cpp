#include "knowledge/semnif_index.h"

#include "vocab/record_file.h"
#include "vocab/voc_word_list.h"

namespace velunia {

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
    }
    return "";
}

std::string SemanticIndexPath(std::string_view directory) {
    return VocFilePath(directory, kSemanticIndexName);
}

void SemanticIndex::Close() {
    file_.Reset();
    index_ = VocIndex{};
    index_.list_id = kSemanticIndexListId;
}

SemnifStatus SemanticIndex::OpenAndLoad(const std::string& path) {
    Close();
    const VocOpened opened = FileOpen(path);
    if (opened.status != VocFileStatus::kOk) return SemnifStatus::kOpenFailed;
    file_.Reset(opened.handle);
    index_.file = opened.handle;
    index_.n = opened.n;
    const WordListStatus loaded = VocLoadWordList(index_);
    if (loaded == WordListStatus::kOk) return SemnifStatus::kOk;
    Close();
    return loaded == WordListStatus::kNoMemory ? SemnifStatus::kNoMemory
                                               : SemnifStatus::kLoadFailed;
}

SemnifStatus SemanticIndex::SemnifOpen(std::string_view directory, MessageSink& messages) {
    const SemnifStatus status = OpenAndLoad(SemanticIndexPath(directory));
    if (status != SemnifStatus::kOk) {
        messages.Show(SemnifStatusMessage(status), "", MessageKind::kError);
    }
    return status;
}

SemnifStatus SemanticIndex::SemnifReset(std::string_view directory) {
    Close();
    const std::string path = SemanticIndexPath(directory);
    RemoveRecordFile(path);
    if (VocCreate(kSemanticIndexName, directory, kSemanticIndexRecords) != VocFileStatus::kOk) {
        return SemnifStatus::kCreateFailed;
    }
    return OpenAndLoad(path);
}

} // namespace velunia
