/*
 * Keeps a word's postings current: PostingAdd puts a record number into the entry block,
 * PostingRemove takes one out of whichever block holds it, and PostingCompact folds every number
 * into main blocks 2, 3, ... behind an entry block that holds only the marker. All three go
 * through ReadBlock, WriteBlock and DeleteBlock. Compaction reads through PostingReader, so it
 * gets the numbers merged, ascending and once each. Add compacts a full entry block first; Remove
 * compacts after emptying a main block or after passing a sparse one.
 */
#include "vocab/posting.h"

#include <algorithm>

#include "vocab/posting_block.h"

namespace velunia {

using namespace posting_detail;

namespace {

// Fewer than 30 of a block's 123 slots in use means the block is less than a quarter full.
constexpr std::size_t kThinBlock = 30; // main blocks this sparse are worth compacting

// Block 1 as it should be: at least the marker.
void EnsureMarker(Block& block) {
    // Gives element 0 to an entry block read with no elements, so writing elements[0] or searching
    // from element 1 stays in range.
    if (block.elements.empty()) block.elements.push_back(0);
}

} // namespace

const char* PostingStatusName(PostingStatus status) {
    switch (status) {
    case PostingStatus::kOk:
        return "kOk";
    case PostingStatus::kNone:
        return "kNone";
    case PostingStatus::kError:
        return "kError";
    }
    return "PostingStatus(?)";
}

const char* PostingAddStatusName(PostingAddStatus status) {
    switch (status) {
    case PostingAddStatus::kOk:
        return "kOk";
    case PostingAddStatus::kFailed:
        return "kFailed";
    }
    return "PostingAddStatus(?)";
}

PostingAddStatus PostingAdd(const VocIndex& index, std::string_view word, std::int32_t record,
                            bool first_word) {
    if (record < 1) return PostingAddStatus::kFailed;
    Block entry;
    switch (ReadBlock(index, word, 1, entry)) {
    case BlockRead::kOk:
        break;
    case BlockRead::kAbsent:
        entry = Block{};
        break;
    case BlockRead::kError:
        return PostingAddStatus::kFailed;
    }
    EnsureMarker(entry);
    // At 123 elements the entry block is compacted and read again; if it then holds anything but
    // the lone marker, the add fails, so no block over 123 elements is ever written.
    if (entry.elements.size() >= static_cast<std::size_t>(kPostingsPerBlock)) {
        if (PostingCompact(index, word) == PostingStatus::kError) return PostingAddStatus::kFailed;
        entry = Block{};
        const BlockRead again = ReadBlock(index, word, 1, entry);
        if (again == BlockRead::kError) return PostingAddStatus::kFailed;
        EnsureMarker(entry);
        if (entry.elements.size() != 1) return PostingAddStatus::kFailed;
    }
    auto& e = entry.elements;
    // The search starts after the marker. A number already there returns kOk without a write,
    // which leaves the marker as it was. Example: {0, 5, 9} plus 7 with first_word becomes {7, 5,
    // 7, 9}.
    const auto at = std::lower_bound(e.begin() + 1, e.end(), record);
    if (at != e.end() && *at == record) return PostingAddStatus::kOk;
    e.insert(at, record);
    if (first_word) e[0] = record;
    return WriteBlock(index, word, 1, entry) ? PostingAddStatus::kOk : PostingAddStatus::kFailed;
}

PostingStatus PostingRemove(const VocIndex& index, std::string_view word, std::int32_t record) {
    Block block;
    switch (ReadBlock(index, word, 1, block)) {
    case BlockRead::kOk:
        break;
    case BlockRead::kAbsent:
        return PostingStatus::kOk;
    case BlockRead::kError:
        return PostingStatus::kError;
    }
    EnsureMarker(block);
    bool entry_changed = false;
    // A cleared marker is written either with the block that held the record or on its own once
    // block 1 has been searched, so block 1 is written at most once.
    if (block.elements[0] == record) {
        block.elements[0] = 0;
        entry_changed = true;
    }

    int number = 1;
    bool thin = false;
    bool emptied = false;
    for (;;) {
        auto& e = block.elements;
        const auto from = e.begin() + (number == 1 ? 1 : 0);
        const auto at = std::find(from, e.end(), record);
        if (at != e.end()) {
            e.erase(at);
            if (!WriteBlock(index, word, number, block)) return PostingStatus::kError;
            if (number == 1) entry_changed = false;
            emptied = number > 1 && e.empty();
            break;
        }
        if (number == 1 && entry_changed) {
            if (!WriteBlock(index, word, 1, block)) return PostingStatus::kError;
            entry_changed = false;
        }
        if (!block.more || number == kMaxBlock) break;
        // A main block passed over with fewer than 30 numbers calls for compaction: block 2 with
        // 20 numbers and the record in block 3 ends in PostingCompact.
        if (number > 1 && e.size() < kThinBlock) thin = true;
        Block next;
        const BlockRead r = ReadBlock(index, word, number + 1, next);
        if (r == BlockRead::kError) return PostingStatus::kError;
        if (r == BlockRead::kAbsent) break;
        block = std::move(next);
        ++number;
    }
    if (emptied || thin) return PostingCompact(index, word);
    // The walk ended on block 1 with only the marker and no block after it, so no postings remain;
    // the entry block is deleted and kNone is returned.
    if (number == 1 && block.elements.size() == 1 && !block.more) {
        return DeleteBlock(index, word, 1) == BlockRead::kError ? PostingStatus::kError
                                                                : PostingStatus::kNone;
    }
    return PostingStatus::kOk;
}

PostingStatus PostingCompact(const VocIndex& index, std::string_view word) {
    PostingReader reader;
    std::int32_t marker = 0;
    const PostingStatus opened = reader.Open(index, word, marker);
    if (opened == PostingStatus::kError) return PostingStatus::kError;
    std::vector<std::int32_t> all;
    for (std::int32_t r = reader.Next(); r != kPostingEnd; r = reader.Next())
        all.push_back(r);
    if (reader.failed()) return PostingStatus::kError;

    const std::size_t per = kPostingsPerBlock;
    // 250 numbers become blocks 2, 3 and 4 holding 123, 123 and 4. Block numbers are 16-bit and
    // block 1 is taken, so at most 32766 main blocks fit.
    const std::size_t blocks = (all.size() + per - 1) / per;
    if (blocks > static_cast<std::size_t>(kMaxBlock - 1)) return PostingStatus::kError;
    for (std::size_t b = 0; b < blocks; ++b) {
        Block main;
        main.more = b + 1 < blocks;
        const std::size_t from = b * per;
        main.elements.assign(all.begin() + static_cast<std::ptrdiff_t>(from),
                             all.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(all.size(), from + per)));
        if (!WriteBlock(index, word, static_cast<int>(b) + 2, main)) return PostingStatus::kError;
    }
    // Blocks past the new last one are leftovers of a longer list; they are deleted in order up to
    // the first missing number.
    for (int number = static_cast<int>(blocks) + 2; number <= kMaxBlock; ++number) {
        const BlockRead gone = DeleteBlock(index, word, number);
        if (gone == BlockRead::kError) return PostingStatus::kError;
        if (gone == BlockRead::kAbsent) break;
    }
    // With no numbers left, the entry block is deleted too, unless there never was one; either way
    // the result is kNone.
    if (all.empty()) {
        if (opened == PostingStatus::kNone) return PostingStatus::kNone;
        return DeleteBlock(index, word, 1) == BlockRead::kError ? PostingStatus::kError
                                                                : PostingStatus::kNone;
    }
    Block entry;
    entry.more = true;
    entry.elements.push_back(marker);
    return WriteBlock(index, word, 1, entry) ? PostingStatus::kOk : PostingStatus::kError;
}

} // namespace velunia
