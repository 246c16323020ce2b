#include "vocab/voc_record.h"

#include <algorithm>

namespace velunia::voc_detail {

Freed FreeChunksOfKey(Record& r, std::string_view key) {
    Freed freed;
    for (int s = 1; s <= kSlots; s = NextSlot(r, s)) {
        const int flag = FlagOf(r, s);
        if (IsTail(flag)) break;
        if (CarriesKey(r, s, key)) {
            freed.any = true;
            if ((flag & kLast) != 0) freed.last = true;
            SetChunk(r, s, SizeOf(r, s), flag | kFree);
        }
    }
    return freed;
}

bool MergeFreeRuns(Record& r, int slot) {
    bool changed = false;
    int s = slot;
    while (s >= 1 && s <= kSlots) {
        const int flag = FlagOf(r, s);
        if (IsTail(flag)) break;
        if (!IsFreeChunk(flag)) {
            s = NextSlot(r, s);
            continue;
        }
        int end = NextSlot(r, s);
        while (end <= kSlots && IsFreeChunk(FlagOf(r, end)))
            end = NextSlot(r, end);
        if (end <= kSlots && IsTail(FlagOf(r, end))) {
            SetTail(r, s);
            return true;
        }
        // A run at the very end of a record without a tail stays a free
        // chunk: values whose home is this record may lie in later records,
        // and a new tail here would end their lookups.
        end = std::min(end, kSlots + 1);
        if (end - s - 1 != SizeOf(r, s)) {
            SetChunk(r, s, end - s - 1, flag);
            changed = true;
        }
        s = end;
    }
    return changed;
}

} // namespace velunia::voc_detail
