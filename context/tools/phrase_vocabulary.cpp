/*
 * Builds the expression store and its word index from the lines of the codes section.
 * BuildPhraseVocabulary keeps the parsed entries with codes from 1 up to below kFirstListCode and
 * sums their text length; WriteTemporaries sizes both files from that, creates them fresh under
 * ".tmp" names, stores each phrase and indexes its words by code. Once the handles are closed,
 * each temporary is moved over its real name and any leftover temporary is removed. Failures come
 * back as a result carrying a Windows-1250 message.
 */
#include "context/tools/phrase_vocabulary.h"

#include <filesystem>

#include "base/file_io.h"
#include "base/path.h"
#include "context/context_data.h"
#include "context/context_phrase_store.h"
#include "context/context_sections.h"
#include "text/fixed_field.h"
#include "text/split_words.h"
#include "vocab/voc_index.h"
#include "vocab/voc_status.h"

namespace velunia {
namespace {

// Zero phrases: the count is only set on success.
PhraseVocabularyResult Failure(std::string message) { return {false, std::move(message), 0}; }

// Opens a file made just now.
bool OpenNew(std::string_view directory, std::string_view name, std::int32_t records,
             ScopedVocFile& file, std::int32_t& n, std::string& message) {
    const std::string path = JoinPath(directory, name);
    std::error_code ec;
    // The error_code overload makes a missing file no error; this clears any leftover temporary
    // before the file is created.
    std::filesystem::remove(path, ec);
    const VocFileStatus created = VocCreate(name, directory, records);
    if (created != VocFileStatus::kOk) {
        message = "Eroare creare " + path + " (" + VocFileStatusName(created) + ")";
        return false;
    }
    VocOpened opened = FileOpen(path);
    if (opened.status != VocFileStatus::kOk) {
        message = opened.message;
        return false;
    }
    file.Reset(opened.handle);
    n = opened.n;
    return true;
}

// The two files are built under temporary names beside the real ones (the
// store writes in place), so that a failure halfway leaves the old pair whole.
std::string TemporaryName(std::string_view name) { return std::string(name) + ".tmp"; }

void RemoveTemporaries(std::string_view directory) {
    std::error_code ec;
    std::filesystem::remove(JoinPath(directory, TemporaryName(kExpressionStoreFileName)), ec);
    std::filesystem::remove(JoinPath(directory, TemporaryName(kExpressionIndexFileName)), ec);
}

PhraseVocabularyResult WriteTemporaries(const std::vector<CodeEntry>& phrases,
                                        std::size_t text_bytes, std::string_view directory) {
    // Room enough that probing stays short: about a quarter of each record used.
    const auto records = static_cast<std::int32_t>(100 + 4 * phrases.size() + text_bytes / 100);

    std::string message;
    ScopedVocFile store, index_file;
    std::int32_t store_n = 0, index_n = 0;
    // The index file is created only if the store was; on any early return the ScopedVocFile
    // members close whatever was opened, and the temporaries are left for RemoveTemporaries.
    if (!OpenNew(directory, TemporaryName(kExpressionStoreFileName), records, store, store_n,
                 message) ||
        !OpenNew(directory, TemporaryName(kExpressionIndexFileName), 2 * records, index_file,
                 index_n, message))
        return Failure(message);

    VocIndex index;
    index.file = index_file.get();
    index.n = index_n;
    index.list_id = kExpressionIndexListId;
    for (const CodeEntry& p : phrases) {
        const VocStatus written = WriteStoredPhrase(store.get(), store_n, p.code, p.body);
        if (written != VocStatus::kOk)
            return Failure("Eroare scriere expresia " + std::to_string(p.code) + " (" +
                           VocStatusName(written) + ")");
        const IndexUpdateStatus indexed =
            IndexUpdate(index, p.code, "", TrimField(p.body), &SplitSpeechWords);
        if (indexed != IndexUpdateStatus::kOk)
            return Failure("Eroare indexare expresia " + std::to_string(p.code) + " (" +
                           IndexUpdateStatusName(indexed) + ")");
    }
    return {true, {}, static_cast<int>(phrases.size())};
}

} // namespace

PhraseVocabularyResult BuildPhraseVocabulary(const std::vector<std::string>& codeLines,
                                             std::string_view directory) {
    std::vector<CodeEntry> phrases;
    std::size_t text_bytes = 0;
    for (const std::string& line : codeLines) {
        std::optional<CodeEntry> entry = ParseCodeLine(line, false);
        // Lines that do not parse, code 0 or below, and codes from kFirstListCode up are skipped,
        // so blank lines and list codes never reach the files.
        if (!entry || entry->code < 1 || entry->code >= kFirstListCode) continue;
        text_bytes += FieldLength(entry->body);
        phrases.push_back(std::move(*entry));
    }
    // An empty vocabulary would silence every expression of the program.
    if (phrases.empty())
        return Failure("Nicio expresie (cod 1.." + std::to_string(kFirstListCode - 1) +
                       ") în secţiunea codurilor; fişierele vechi rămân neatinse");

    // The ScopedVocFile handles live inside WriteTemporaries, so both files are closed by the time
    // it returns and can be moved.
    PhraseVocabularyResult result = WriteTemporaries(phrases, text_bytes, directory);
    // The files are closed here; only a whole pair replaces the old one.
    if (result.ok) {
        // The store is moved first, then the index; the loop stops at the first failed move.
        for (std::string_view name : {kExpressionStoreFileName, kExpressionIndexFileName}) {
            const std::string path = JoinPath(directory, name);
            if (!MoveFileOver(JoinPath(directory, TemporaryName(name)), path)) {
                result = Failure("Eroare înlocuire " + path);
                break;
            }
        }
    }
    // Runs on success and failure alike: after good moves nothing is left, after a failure the
    // partial temporaries go.
    RemoveTemporaries(directory);
    return result;
}

} // namespace velunia
