/*
 * Checks the arguments shared by keyed operations, finds a key's home record, and walks records
 * from a start place to the key's first chunk, a tail or the end of the file. ProbeKey clears the
 * Probe, then runs Walk inside RunMappedReads, because a view may point into the file's mapping.
 * With `copy`, the last record seen is copied out before the mapped reads end, so the caller can
 * change it.
 */
#include "vocab/voc_probe.h"

#include <cstring>

#include "vocab/voc_hash.h"
#include "vocab/voc_record.h"

namespace velunia::voc_detail {

// `*open` is assigned before the checks, so a bad key, N or method can still leave it non-null
// while kBadArgument is returned.
VocStatus CheckCall(VocHandle file, std::string_view key, int k, std::int32_t n, int method,
                    OpenVoc** open) {
    *open = FindOpen(file);
    if (*open == nullptr || k < 1 || k > kMaxKey || key.size() < static_cast<std::size_t>(k) ||
        n < 1 || !IsVocHashMethod(method)) {
        return VocStatus::kBadArgument;
    }
    return VocStatus::kOk;
}

// Hashes all of `key`, whatever k the caller passed; callers decide how much of the key to hand
// in.
std::int32_t HomeOf(std::string_view key, std::int32_t n, int method) {
    return VocHash(key, static_cast<int>(key.size()), n, method);
}

namespace {

// The walk itself; reads mapped records, so it runs inside RunMappedReads.
void Walk(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record, int slot,
          Probe& out) {
    std::int32_t r = record;
    int s = slot;
    for (;;) {
        // `visited` counts every record, including the skipped record 1. After N visits the file
        // has been gone round once: kNotFound if a free place was met, else kFull.
        if (out.visited >= n) {
            out.status = out.free.record != 0 ? VocStatus::kNotFound : VocStatus::kFull;
            return;
        }
        ++out.visited;
        if (r == 1) { // the header fills record 1
            r = Following(r, n);
            s = 1;
            continue;
        }
        // Cleared before the read, so a failed read leaves no record recorded.
        out.record_number = 0;
        out.view = ViewRecord(file, r, out.record);
        if (out.view == nullptr) {
            out.status = VocStatus::kReadError;
            return;
        }
        out.record_number = r;
        const RecordBytes rec = out.view;
        for (; s >= 1 && s <= kSlots; s = NextSlot(rec, s)) {
            const int flag = FlagOf(rec, s);
            const bool first_of_key = (flag & kFirst) != 0 && CarriesKey(rec, s, key);
            // Used chunks of other keys, and continuation chunks, are passed over.
            if (!IsTail(flag) && !IsFreeChunk(flag) && !first_of_key) continue;
            // Only the first free chunk or tail is kept, so a write goes to the earliest place on
            // the probe path.
            if (out.free.record == 0) out.free = {r, static_cast<std::int16_t>(s)};
            if (IsTail(flag)) {
                out.status = VocStatus::kNotFound;
                return;
            }
            if (first_of_key) {
                out.found = {r, static_cast<std::int16_t>(s)};
                out.status = VocStatus::kOk;
                return;
            }
        }
        r = Following(r, n);
        s = 1;
    }
}

} // namespace

void ProbeKey(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record,
              int slot, Probe& out, bool copy) {
    out.found = {};
    out.free = {};
    out.visited = 0;
    out.view = nullptr;
    out.record_number = 0;
    auto walk = [&] {
        Walk(file, key, n, record, slot, out);
        // Copies only when `view` points into the mapping; a record that was read into
        // `out.record` is already there.
        if (copy && out.view != nullptr && out.view != out.record.data()) {
            CopyMappedBytes(out.record.data(), out.view, out.record.size());
            out.view = out.record.data();
        }
    };
    // A failure of the mapped reads overrides any status Walk set.
    if (!RunMappedReads(walk)) {
        out.status = VocStatus::kReadError;
        out.view = nullptr;
        out.record_number = 0;
    }
}

} // namespace velunia::voc_detail
