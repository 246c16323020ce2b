#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "vocab/voc_probe.h"
#include "vocab/voc_record.h"

namespace velunia {

using namespace voc_detail;

namespace {

// Changed records wait here and go to disk together once the whole value has
// found room, so that running out of room changes nothing. A value that needs
// more records than this is written as it goes.
constexpr std::size_t kMaxPending = 4096;

class PendingRecords {
  public:
    explicit PendingRecords(const OpenVoc& file) : file_(file) {}
    void Add(std::int32_t record, const Record& r) { records_.emplace_back(record, r); }
    std::size_t size() const { return records_.size(); }
    bool Flush() {
        bool ok = true;
        for (const auto& [number, r] : records_) {
            if (WriteRecord(file_, number, r) != RecordIo::kOk) ok = false;
        }
        records_.clear();
        return ok;
    }

  private:
    const OpenVoc& file_;
    std::vector<std::pair<std::int32_t, Record>> records_;
};

} // namespace

VocWriteResult VocWrite(std::string_view value, int k, std::int32_t n, VocHandle file, int method,
                        VocPlace start) {
    CountWriteCall();
    VocWriteResult result;
    OpenVoc* open = nullptr;
    result.status = CheckCall(file, value, k, n, method, &open);
    if (result.status != VocStatus::kOk) return result;
    if (value.size() > static_cast<std::size_t>(kVocMaxValue)) {
        result.status = VocStatus::kBadArgument;
        return result;
    }
    const std::string_view key = value.substr(0, static_cast<std::size_t>(k));
    const std::string_view data = value.substr(static_cast<std::size_t>(k));

    // 1. Locate the old value or the place for a new one.
    Probe probe;
    if (start.record == 0) {
        ProbeKey(*open, key, n, HomeOf(key, n, method), 1, probe, true);
    } else {
        if (start.record < 1 || start.record > n || start.slot < 1 || start.slot > kSlots) {
            result.status = VocStatus::kBadArgument;
            return result;
        }
        ProbeKey(*open, key, n, start.record, start.slot, probe, true);
    }
    const bool exists = probe.status == VocStatus::kOk;
    if (!exists && probe.status != VocStatus::kNotFound) {
        result.status = probe.status;
        return result;
    }

    std::int32_t r = 0;
    int s = 0;
    Record rec;
    bool dirty = false;
    bool old_last_met = false; // the old value's last chunk has been freed
    if (exists) {
        // 2. Free the old value's chunks here; the new first chunk goes where
        // the old one was.
        r = probe.found.record;
        s = probe.found.slot;
        rec = probe.record;
        old_last_met = FreeChunksOfKey(rec, key).last;
        MergeFreeRuns(rec, s);
        dirty = true;
    } else {
        r = probe.free.record;
        s = probe.free.slot;
        if (probe.record_number == r) {
            rec = probe.record;
        } else if (ReadRecord(*open, r, rec) != RecordIo::kOk) {
            result.status = VocStatus::kReadError;
            return result;
        }
    }

    // 4. Lay the chunks into free chunks and tails of at least E slots.
    const int min_offer = k + 4;
    const std::size_t total = data.size();
    std::size_t stored = 0;
    bool first = true;
    std::int32_t visited = 1;
    PendingRecords pending(*open);
    for (;;) {
        while (s <= kSlots) {
            const int flag = FlagOf(rec, s);
            if (IsUsed(flag)) {
                s = NextSlot(rec, s);
                continue;
            }
            const int offer =
                IsTail(flag) ? kSlots + 1 - s : std::min(SizeOf(rec, s) + 1, kSlots + 1 - s);
            if (offer < min_offer) {
                if (IsTail(flag)) {
                    // Too small to use: the record no longer ends here, so
                    // lookups go on to the next record.
                    SetChunk(rec, s, offer - 1, kTailTurnedFree);
                    dirty = true;
                    s += offer;
                } else {
                    s = NextSlot(rec, s);
                }
                continue;
            }
            const std::size_t fit = static_cast<std::size_t>(offer * 2 - k - 2);
            const std::size_t put = std::min(total - stored, fit);
            const bool done = stored + put == total;
            // Whole slots; an odd last byte gets a zero partner instead of
            // being cut off.
            const int used = static_cast<int>((put + static_cast<std::size_t>(k) + 3) / 2);
            SetChunk(rec, s, used - 1, k | (first ? kFirst : 0) | (done ? kLast : 0));
            std::uint8_t* body = &rec[static_cast<std::size_t>(BodyAt(s))];
            std::memcpy(body, key.data(), key.size());
            std::memcpy(body + k, data.data() + stored, put);
            if ((put + static_cast<std::size_t>(k)) % 2 != 0)
                body[static_cast<std::size_t>(k) + put] = 0;
            // The rest of the offer keeps the old flag byte: a free chunk
            // stays free, the tail stays the tail.
            if (used < offer) SetChunk(rec, s + used, offer - used - 1, flag);
            dirty = true;
            if (first) {
                result.place = {r, static_cast<std::int16_t>(s)};
                first = false;
            }
            stored += put;
            s += used;
            if (done) break;
        }
        if (!first && stored == total) break;

        // 5. On to the next record.
        if (dirty) pending.Add(r, rec);
        if (pending.size() >= kMaxPending && !pending.Flush()) {
            result = {};
            result.status = VocStatus::kWriteError;
            return result;
        }
        do {
            if (visited >= n) {
                result = {};
                result.status = VocStatus::kFull;
                return result;
            }
            ++visited;
            r = Following(r, n);
        } while (r == 1); // the header is full
        if (ReadRecord(*open, r, rec) != RecordIo::kOk) {
            result = {};
            result.status = VocStatus::kReadError;
            return result;
        }
        dirty = false;
        if (exists) {
            const Freed freed = FreeChunksOfKey(rec, key);
            old_last_met = old_last_met || freed.last;
            dirty = MergeFreeRuns(rec, 1) || freed.any;
        }
        s = 1;
    }

    // 6. Write back; free what is left of a longer old value further on, but
    // never as far round as the records just written.
    pending.Add(r, rec);
    if (!pending.Flush()) {
        result.status = VocStatus::kWriteError;
        return result;
    }
    result.status = VocStatus::kOk;
    if (exists && !old_last_met && visited < n) {
        const VocStatus rest = DeleteFrom(*open, key, n, Following(r, n), n - visited);
        if (rest == VocStatus::kWriteError || rest == VocStatus::kReadError) result.status = rest;
    }
    return result;
}

} // namespace velunia
