/*
 * Keeps a word index current as record texts change, and answers word and prefix lookups from it.
 * IndexUpdate splits the old and new texts into sorted, upper-cased word sets. It moves the record
 * out of the postings of words only the old text had and into those only the new one has. It keeps
 * the in-memory sorted word array in step, growing it first so the inserts have room. Lookups
 * locate the query in the word array, widen to every neighbour sharing the first K bytes, and
 * merge each word's postings, with those of its equivalents, into the caller's id array.
 */
#include "vocab/voc_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text/case_fold.h"
#include "text/fixed_field.h"
#include "vocab/voc_header.h"
#include "vocab/voc_io.h"

namespace velunia {

namespace {

constexpr std::int32_t kIndexGrowStep = 500;

// The words of a text as the index keeps them: upper-cased, sorted, each once,
// with "=" added when there is any.
std::vector<std::string> IndexWords(std::string_view text, WordSplitter splitter,
                                    std::string* first_word) {
    WordArray split(kIndexMaxWords, kVocWordWidth);
    if (splitter != nullptr) splitter(text, split);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < split.size() && i < static_cast<std::size_t>(kIndexMaxWords); ++i) {
        std::string w = PadField(split.Field(i), kVocWordWidth);
        UpperAscii(w);
        words.push_back(std::move(w));
    }
    // This is taken before sorting, so it is the text's first word and not the smallest one,
    // already padded and upper-cased like the words IndexUpdate compares it with.
    if (first_word != nullptr) *first_word = words.empty() ? std::string() : words.front();
    // "=" is added only to texts with a word, so every record with text is posted under it and an
    // empty text joins nothing.
    if (!words.empty()) words.push_back(PadField(kIndexAllWord, kVocWordWidth));
    std::sort(words.begin(), words.end());
    // Sorted and unique, both lists suit the std::set_difference calls in IndexUpdate, and a word
    // repeated in a text is posted once.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::int32_t FindWord(const VocIndex& index, std::string_view word) {
    // A positive result is used as a 1-based position and a negative one as minus the insertion
    // position; every caller here treats 0 as failure.
    return WordArrayFind(index.storage(), kVocWordWidth, kVocWordWidth, index.count, word);
}

// Sets the header marks after a successful update; false when the header
// could not be read or written.
bool MarkHeader(VocIndex& index, bool first_words, bool list_changed) {
    voc_detail::OpenVoc* open = voc_detail::FindOpen(index.file);
    if (open == nullptr) return false;
    const int id = index.list_id;
    const bool valid_id = id >= 1 && id <= kVocMaxListId;
    // cleared_list_marks holds one bit per list id for the current opening of the file, with list
    // 1 as bit 0. A list's saved mark is cleared at most once per opening, and only when the word
    // array changed; with nothing to do, the header is not read at all.
    const std::uint32_t bit = valid_id ? 1u << (id - 1) : 0u;
    const bool clear_list = list_changed && valid_id && (open->cleared_list_marks & bit) == 0;
    if (!first_words && !clear_list) return true;

    VocHeader header;
    if (ReadVocHeader(index.file, header) != VocStatus::kOk) return false;
    const VocHeader before = header;
    if (first_words) header.set_index_marked();
    if (clear_list) header.set_list_saved(id, false);
    // The write is skipped when the marks already had these values.
    if (header.bytes() != before.bytes() && WriteVocHeader(index.file, header) != VocStatus::kOk) {
        return false;
    }
    // The bit is set only after the header is safely stored, so a failed attempt is tried again on
    // the next update.
    if (clear_list) open->cleared_list_marks |= bit;
    return true;
}

bool Agrees(std::string_view a, std::string_view b, int length) {
    // Both views must hold at least length bytes. IndexLookup caps length at the word width, and a
    // length of 0 agrees with every word.
    return std::memcmp(a.data(), b.data(), static_cast<std::size_t>(length)) == 0;
}

// Merges the postings of `word` and of its equivalents. False on overflow or
// read error (reported through `status`).
bool MergeWordAndEquivalents(const VocIndex& index, std::string_view word,
                             std::span<std::int32_t> ids, std::int32_t& count,
                             const PostingFilter& filter, IndexLookupStatus& status) {
    // Rows are bounded both by equivalent_rows and by the number of whole rows the table holds, so
    // a larger count cannot read past the table.
    const std::int32_t rows = std::min<std::int32_t>(
        std::max<std::int32_t>(index.equivalent_rows, 0),
        static_cast<std::int32_t>(index.equivalents.size() / kEquivalentRowWidth));
    // Without a matching row, the word alone is merged.
    std::string row = PadField(word, kVocWordWidth);
    if (rows > 0) {
        const std::int32_t at =
            WordArrayFind(index.equivalents, kEquivalentRowWidth, kVocWordWidth, rows, word);
        if (at > 0) {
            row.assign(index.equivalents.data() +
                           static_cast<std::size_t>(at - 1) * kEquivalentRowWidth,
                       kEquivalentRowWidth);
        }
    }
    const std::string_view head(row.data(), kVocWordWidth);
    for (std::size_t i = 0; i * kVocWordWidth < row.size(); ++i) {
        const std::string_view w(row.data() + i * kVocWordWidth, kVocWordWidth);
        // Blank slots and repeats of the head word are skipped, so the head is merged once, as the
        // first slot.
        if (i > 0 && (FieldLength(w) == 0 || w == head)) continue;
        const PostingMergeResult merged = PostingMerge(index, w, ids, count, filter);
        if (merged.read_error) {
            status = IndexLookupStatus::kFailed;
            return false;
        }
        if (merged.overflow) {
            status = IndexLookupStatus::kOverflow;
            return false;
        }
    }
    return true;
}

} // namespace

const char* IndexUpdateStatusName(IndexUpdateStatus status) {
    switch (status) {
    case IndexUpdateStatus::kOk:
        return "kOk";
    case IndexUpdateStatus::kNoMemory:
        return "kNoMemory";
    case IndexUpdateStatus::kPostingFailed:
        return "kPostingFailed";
    case IndexUpdateStatus::kWordArrayFailed:
        return "kWordArrayFailed";
    }
    // Reached only for values outside the enumerators, such as an integer cast to the enum.
    return "IndexUpdateStatus(?)";
}

const char* IndexLookupStatusName(IndexLookupStatus status) {
    switch (status) {
    case IndexLookupStatus::kOk:
        return "kOk";
    case IndexLookupStatus::kOverflow:
        return "kOverflow";
    case IndexLookupStatus::kFailed:
        return "kFailed";
    }
    return "IndexLookupStatus(?)";
}

WordArrayStatus WordArrayGrow(VocIndex& index) { return GrowWordList(index, kIndexGrowStep); }

IndexUpdateStatus IndexUpdate(VocIndex& index, std::int32_t record, std::string_view old_text,
                              std::string_view new_text, WordSplitter splitter) {
    std::string first_word;
    const std::vector<std::string> old_words = IndexWords(old_text, splitter, nullptr);
    const std::vector<std::string> new_words = IndexWords(new_text, splitter, &first_word);

    std::vector<std::string> removed;
    std::vector<std::string> added;
    std::set_difference(old_words.begin(), old_words.end(), new_words.begin(), new_words.end(),
                        std::back_inserter(removed));
    std::set_difference(new_words.begin(), new_words.end(), old_words.begin(), old_words.end(),
                        std::back_inserter(added));

    std::int32_t missing = 0;
    for (const std::string& w : added) {
        if (FindWord(index, w) < 0) ++missing;
    }
    // Room for every word to be inserted is made before any posting is touched, so a failed growth
    // leaves the index unchanged.
    while (index.capacity < index.count + missing) {
        if (WordArrayGrow(index) != WordArrayStatus::kOk) return IndexUpdateStatus::kNoMemory;
    }

    // Read before the removals, so the index mark is set only by the update that takes an empty
    // index to one with words.
    const bool was_empty = index.count == 0;
    bool changed = false;
    for (const std::string& w : removed) {
        const PostingStatus s = PostingRemove(index, w, record);
        if (s == PostingStatus::kError) return IndexUpdateStatus::kPostingFailed;
        // kNone is taken to mean the word has no postings left, so it leaves the word array; a
        // word missing from the array is skipped.
        if (s == PostingStatus::kNone) {
            const std::int32_t at = FindWord(index, w);
            if (at == 0) return IndexUpdateStatus::kWordArrayFailed;
            if (at > 0) {
                if (WordArrayDelete(index.storage(), kVocWordWidth, index.count, at) !=
                    WordArrayStatus::kOk) {
                    return IndexUpdateStatus::kWordArrayFailed;
                }
                changed = true;
            }
        }
    }
    for (const std::string& w : added) {
        // The first word is compared in the form the index keeps, so that the
        // marker is set whatever the case of the text.
        if (PostingAdd(index, w, record, w == first_word) != PostingAddStatus::kOk) {
            return IndexUpdateStatus::kPostingFailed;
        }
        // The posting is written before the word enters the array, and a word already present is
        // not inserted again.
        const std::int32_t at = FindWord(index, w);
        if (at == 0) return IndexUpdateStatus::kWordArrayFailed;
        if (at < 0) {
            // -at is the insertion position that keeps the array sorted.
            if (WordArrayInsert(index.storage(), kVocWordWidth, index.count, -at, w) !=
                WordArrayStatus::kOk) {
                return IndexUpdateStatus::kWordArrayFailed;
            }
            changed = true;
        }
    }
    if (!MarkHeader(index, was_empty && index.count > 0, changed)) {
        return IndexUpdateStatus::kPostingFailed;
    }
    return IndexUpdateStatus::kOk;
}

IndexLookupStatus IndexLookup(const VocIndex& index, std::string_view word, int prefix,
                              std::span<std::int32_t> ids, std::int32_t& count,
                              const PostingFilter& filter) {
    const std::string q = PadField(word, kVocWordWidth);
    if (index.count < 1 || !index.words) return IndexLookupStatus::kFailed;
    std::int32_t p = FindWord(index, q);
    if (p == 0) return IndexLookupStatus::kFailed;
    int length = 0;
    // Example with the sorted words =, BAR, CAS, CASA, CASE, CASTEL, CAT: CASA with prefix -1 is
    // found, so K = 12 and only CASA matches. CASX with prefix -3 is absent, so p becomes CAT's
    // position with K = 3, and walking back reaches CAS, so CAS through CASTEL are merged.
    if (p > 0) {
        length = prefix < 0 ? kVocWordWidth : prefix;
    } else {
        length = prefix < 0 ? -prefix : prefix;
        p = -p;
    }
    length = std::min(length, kVocWordWidth);
    // Words that share the first K bytes but sort before the query (it may be
    // longer than K) belong to the prefix too.
    while (p > 1 && Agrees(index.WordAt(p - 1), q, length))
        --p;

    IndexLookupStatus status = IndexLookupStatus::kOk;
    bool any = false;
    // The sort keeps the agreeing words together, so the scan stops at the first word that
    // disagrees. An overflow or read error ends it early, and later words add nothing.
    for (; p <= index.count && Agrees(index.WordAt(p), q, length); ++p) {
        any = true;
        if (!MergeWordAndEquivalents(index, index.WordAt(p), ids, count, filter, status))
            return status;
    }
    // This lets a query that is only an equivalent, and is not indexed itself, still reach the
    // words of its row.
    if (!any && index.equivalent_rows > 0 && !index.equivalents.empty()) {
        if (!MergeWordAndEquivalents(index, q, ids, count, filter, status)) return status;
    }
    return IndexLookupStatus::kOk;
}

} // namespace velunia
