/*
 * Reads context.dat and the three VOC files beside it. Load opens context.dat as binary and hands
 * the stream to LoadContextStream. That function deciphers six decimal counts, then reads six
 * sections in order into the ContextTables fields: context entries, expressions, two code tables,
 * semantic classes and the word-form dictionary. A fault returns at once and keeps what was filled
 * so far. OpenVocabularies then opens the VOC files and loads the expression index's word list.
 * Load runs it even after a context.dat fault, and reports the context status first.
 */
#include "context/context_data.h"

#include <array>
#include <fstream>

#include "base/path.h"
#include "context/context_cipher.h"
#include "context/context_sections.h"
#include "vocab/voc_word_list.h"

namespace velunia {
namespace {

constexpr std::string_view kDataErrorCaption = "Eroare";
constexpr std::string_view kOpenFailedText = "Eroare open context.dat:";
constexpr std::string_view kNoMemoryText = "Eroare alocare memorie.";
constexpr std::string_view kNoMemoryCaption = "DaduViradorode";
constexpr std::string_view kWordListNoMemoryText = "Memorie insuficienta pentru incarcare VOC.";
constexpr std::string_view kWordListUnreadableText = "Eroare incarcare VOC.";

// A count line: a decimal number, blanks around it allowed.
bool ParseCount(std::string_view line, long& count) {
    line = WithoutCarriageReturn(line);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    // At most nine digits keeps the value below one billion, which fits a 32-bit long. For
    // example, " 12\t" gives 12, while "1x", "" or a ten-digit line fail and become kBadCounts.
    if (line.empty() || line.size() > 9) return false;
    long value = 0;
    for (char c : line) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    count = value;
    return true;
}

} // namespace

// Gives each enumerator's own name as text; a value outside the enum falls through to the
// placeholder.
const char* ContextLoadStatusName(ContextLoadStatus status) {
    switch (status) {
    case ContextLoadStatus::kOk:
        return "kOk";
    case ContextLoadStatus::kOpenFailed:
        return "kOpenFailed";
    case ContextLoadStatus::kBadCounts:
        return "kBadCounts";
    case ContextLoadStatus::kNoCounts:
        return "kNoCounts";
    case ContextLoadStatus::kShortSection:
        return "kShortSection";
    case ContextLoadStatus::kEmptyExpression:
        return "kEmptyExpression";
    case ContextLoadStatus::kNoDictionaryMemory:
        return "kNoDictionaryMemory";
    case ContextLoadStatus::kVocOpenFailed:
        return "kVocOpenFailed";
    case ContextLoadStatus::kWordListFailed:
        return "kWordListFailed";
    }
    return "ContextLoadStatus(?)";
}

// Only kOpenFailed and kEmptyExpression map to -1. Every other status, including kShortSection and
// the VOC faults, yields 0.
int ContextLoadResult(ContextLoadStatus status) {
    return status == ContextLoadStatus::kOpenFailed || status == ContextLoadStatus::kEmptyExpression
               ? -1
               : 0;
}

ContextLoadStatus ContextLoader::Load(std::string_view directory) {
    ContextLoadStatus status;
    {
        // The inner block closes context.dat before the VOC files are opened.
        std::ifstream in(JoinPath(directory, kContextFileName), std::ios::binary);
        if (!in.is_open()) {
            // LoadContextStream is not called on this path, so the tables are not reset here.
            messages_.Show(kOpenFailedText, kDataErrorCaption, MessageKind::kDataError);
            status = ContextLoadStatus::kOpenFailed;
        } else {
            status = LoadContextStream(in);
        }
    }
    // The VOC files are opened whatever happened to context.dat. For example, kShortSection
    // followed by kVocOpenFailed returns kShortSection.
    const ContextLoadStatus voc = OpenVocabularies(directory);
    return status != ContextLoadStatus::kOk ? status : voc;
}

ContextLoadStatus ContextLoader::LoadContextStream(std::istream& in) {
    // The tables and drop counters are reset so that a second load on the same loader starts from
    // empty.
    tables_ = ContextTables{};
    dropped_entries_ = dropped_cases_ = 0;
    ContextLineReader reader(in);
    std::string line;
    // All six counts are read before any table is touched. A missing count gives kNoCounts, and a
    // count that is not a number gives kBadCounts, leaving every table empty.
    std::array<long, kContextSections> counts{};
    for (long& count : counts) {
        if (!reader.NextLine(line)) return ContextLoadStatus::kNoCounts;
        if (!ParseCount(line, count)) return ContextLoadStatus::kBadCounts;
    }

    ContextSectionBuilder contexts(tables_.contexts);
    // The builder's drop counters are copied both on a cut section 1 and after a whole one, so
    // they are known either way.
    const auto finish_contexts = [&] {
        dropped_entries_ = contexts.dropped_entries();
        dropped_cases_ = contexts.dropped_cases();
    };
    for (long i = 0; i < counts[0]; ++i) {
        if (!reader.NextLine(line)) {
            finish_contexts();
            return ContextLoadStatus::kShortSection;
        }
        contexts.AddLine(line);
    }
    finish_contexts();

    for (long i = 0; i < counts[1]; ++i) {
        if (!reader.NextLine(line)) return ContextLoadStatus::kShortSection;
        // Lines past kMaxExpressions are still parsed, so an empty line further on still stops the
        // load; those lines are just not stored.
        std::optional<Expression> e = ParseExpressionLine(line);
        if (!e) return ContextLoadStatus::kEmptyExpression;
        if (tables_.expressions.size() < kMaxExpressions)
            tables_.expressions.push_back(std::move(*e));
    }

    // Lines that do not parse are skipped, and lines past kMaxCodes are dropped. The lambda
    // returns false only when the file ends early. The flag makes the codesUpper table upper-case
    // its bodies.
    const auto load_codes = [&](long count, std::vector<CodeEntry>& table, bool upper) {
        for (long i = 0; i < count; ++i) {
            if (!reader.NextLine(line)) return false;
            std::optional<CodeEntry> entry = ParseCodeLine(line, upper);
            if (entry && table.size() < kMaxCodes) table.push_back(std::move(*entry));
        }
        return true;
    };
    if (!load_codes(counts[2], tables_.codes, false)) return ContextLoadStatus::kShortSection;
    if (!load_codes(counts[3], tables_.codesUpper, true)) return ContextLoadStatus::kShortSection;

    for (long i = 0; i < counts[4]; ++i) {
        if (!reader.NextLine(line)) return ContextLoadStatus::kShortSection;
        std::optional<SemanticClass> entry = ParseClassLine(line);
        if (entry && tables_.classes.size() < kMaxSemanticClasses)
            tables_.classes.push_back(std::move(*entry));
    }

    // The dictionary block is taken only after the first five sections. If it cannot be taken, the
    // dictionary section is not read and the earlier tables are kept.
    if (!tables_.dictionary.Allocate(allocator_)) {
        messages_.Show(kNoMemoryText, kNoMemoryCaption, MessageKind::kError);
        return ContextLoadStatus::kNoDictionaryMemory;
    }
    for (long i = 0; i < counts[5]; ++i) {
        if (!reader.NextLine(line)) return ContextLoadStatus::kShortSection;
        const std::string_view record = WithoutCarriageReturn(line);
        // An empty line would sort first and break the halving search.
        if (record.empty()) continue;
        // Once Add refuses a record, the remaining lines are left unread and the status is still
        // kOk.
        if (!tables_.dictionary.Add(record)) break; // the first 300000 records are kept
    }
    return ContextLoadStatus::kOk;
}

ContextLoadStatus ContextLoader::OpenVocabularies(std::string_view directory) {
    ContextVocabularies& v = vocabularies_;
    // On failure this shows FileOpen's own message. On success the scoped file takes the handle
    // and its n is stored. Because of the short-circuit below, the first file that fails stops the
    // rest from being opened.
    const auto open = [&](std::string_view name, ScopedVocFile& file, std::int32_t& n) {
        VocOpened opened = FileOpen(JoinPath(directory, name));
        if (opened.status != VocFileStatus::kOk) {
            messages_.Show(opened.message, kDataErrorCaption, MessageKind::kDataError);
            return false;
        }
        file.Reset(opened.handle);
        n = opened.n;
        return true;
    };
    std::int32_t index_n = 0;
    if (!open(kSemanticDictionaryFileName, v.semanticDictionary, v.semanticDictionaryN) ||
        !open(kExpressionStoreFileName, v.expressionStore, v.expressionStoreN) ||
        !open(kExpressionIndexFileName, v.expressionIndexFile, index_n))
        return ContextLoadStatus::kVocOpenFailed;

    // The index borrows the raw handle, and the scoped file stays its owner, so the index is valid
    // only while expressionIndexFile is open.
    v.expressionIndex.file = v.expressionIndexFile.get();
    v.expressionIndex.n = index_n;
    v.expressionIndex.list_id = kExpressionIndexListId;
    switch (VocLoadWordList(v.expressionIndex)) {
    case WordListStatus::kOk:
        v.indexLoaded = true;
        return ContextLoadStatus::kOk;
    case WordListStatus::kNoMemory:
        messages_.Show(kWordListNoMemoryText, kDataErrorCaption, MessageKind::kDataError);
        return ContextLoadStatus::kWordListFailed;
    // kUnreadable falls through to the shared message below, as does any value not listed.
    case WordListStatus::kUnreadable:
        break;
    }
    messages_.Show(kWordListUnreadableText, kDataErrorCaption, MessageKind::kDataError);
    return ContextLoadStatus::kWordListFailed;
}

} // namespace velunia
