#include <algorithm>
#include <cstring>

#include "vocab/voc_probe.h"
#include "vocab/voc_record.h"

namespace velunia {

using namespace voc_detail;

VocFindResult VocFind(std::string_view key, int k, std::int32_t n, VocHandle file, int method) {
    VocFindResult result;
    OpenVoc* open = nullptr;
    result.status = CheckCall(file, key, k, n, method, &open);
    if (result.status != VocStatus::kOk) return result;
    key = key.substr(0, static_cast<std::size_t>(k));
    Probe probe;
    ProbeKey(*open, key, n, HomeOf(key, n, method), 1, probe, false);
    result.status = probe.status;
    result.place = probe.found;
    result.free = probe.free;
    result.visited = probe.visited;
    return result;
}

namespace {

// Reading a value from its first chunk on. Records may be in the file's
// mapping, so this runs inside RunMappedReads, which says whether what it
// read is the file's.
struct ValueReader {
    const OpenVoc& file;
    std::string& buffer;
    std::string_view key; // bytes kept outside the buffer, which is refilled
    std::int32_t n;
    std::size_t limit;   // capacity, npos for none
    std::int32_t record; // where the first chunk is
    int slot;
    RecordBytes view; // its record, or null to read it first
    Record& copy;
    VocStatus status = VocStatus::kReadError;
    bool filled = false; // the buffer was changed

    // Appends `want` bytes from byte `from` of the record; false when they
    // would reach beyond it.
    bool Append(RecordBytes rec, int from, std::size_t want) {
        if (static_cast<std::size_t>(from) + want > static_cast<std::size_t>(kVocRecordSize))
            return false;
        // Through a local copy: the string's own copy would read the
        // mapping with a slow inline string instruction.
        char bytes[kVocRecordSize];
        CopyMappedBytes(bytes, rec + from, want);
        buffer.append(bytes, want);
        return true;
    }

    void operator()() {
        RecordBytes rec = view != nullptr ? view : ViewRecord(file, record, copy);
        if (rec == nullptr) {
            status = VocStatus::kReadError;
            return;
        }
        const int k = static_cast<int>(key.size());
        int s = slot;
        const int flag = FlagOf(rec, s);
        if (!IsUsed(flag)) { // a free chunk or the tail: no value starts here
            status = VocStatus::kNotFound;
            return;
        }
        const auto body = static_cast<std::size_t>(2 * SizeOf(rec, s));
        const std::size_t first = std::min(body, limit);
        if (static_cast<std::size_t>(BodyAt(s)) + first >
            static_cast<std::size_t>(kVocRecordSize)) {
            status = VocStatus::kChunkOverrun;
            return;
        }
        filled = true;
        buffer.clear();
        Append(rec, BodyAt(s), first);
        bool got_data = body > static_cast<std::size_t>(k);
        if (flag == (kFirst | kLast | k) || buffer.size() >= limit) {
            status = VocStatus::kOk;
            return;
        }

        // Continuation chunks carry the key again and follow in this record
        // and the next ones.
        std::int32_t r = record;
        std::int32_t visited = 1;
        s = NextSlot(rec, s);
        for (;;) {
            for (; s <= kSlots; s = NextSlot(rec, s)) {
                const int f = FlagOf(rec, s);
                if (IsTail(f)) {
                    status = VocStatus::kIncomplete;
                    return;
                }
                if (!CarriesKey(rec, s, key)) continue;
                const auto data = static_cast<std::size_t>(2 * SizeOf(rec, s) - k);
                const std::size_t take = std::min(data, limit - buffer.size());
                if (!Append(rec, BodyAt(s) + k, take)) {
                    status = VocStatus::kChunkOverrun;
                    return;
                }
                if (take > 0) got_data = true;
                if (buffer.size() >= limit || f == (kLast | k)) {
                    status = VocStatus::kOk;
                    return;
                }
            }
            do {
                if (visited >= n) {
                    status = got_data ? VocStatus::kIncomplete : VocStatus::kFull;
                    return;
                }
                ++visited;
                r = Following(r, n);
            } while (r == 1); // the header never holds a piece
            rec = ViewRecord(file, r, copy);
            if (rec == nullptr) {
                status = VocStatus::kReadError;
                return;
            }
            s = 1;
        }
    }
};

} // namespace

VocReadResult VocRead(std::string& buffer, int k, std::int32_t n, VocHandle file, int method,
                      int capacity, VocPlace at) {
    CountReadCall();
    VocReadResult result;
    OpenVoc* open = nullptr;
    result.status = CheckCall(file, buffer, k, n, method, &open);
    if (result.status != VocStatus::kOk) return result;
    if (capacity < 0) {
        result.status = VocStatus::kBadArgument;
        return result;
    }
    if (capacity != 0 && capacity < k + 2) {
        result.status = VocStatus::kBufferTooSmall;
        return result;
    }
    // The key stays here while the buffer is refilled.
    char key_bytes[kMaxKey];
    std::memcpy(key_bytes, buffer.data(), static_cast<std::size_t>(k));
    const std::string_view key(key_bytes, static_cast<std::size_t>(k));

    Probe probe;
    if (at.record == 0) {
        ProbeKey(*open, key, n, HomeOf(key, n, method), 1, probe, false);
        result.free = probe.free;
        if (probe.status != VocStatus::kOk) {
            result.status = probe.status;
            return result;
        }
        at = probe.found;
    } else {
        if (at.record < 1 || at.record > n || at.slot < 1 || at.slot > kSlots) {
            result.status = VocStatus::kBadArgument;
            return result;
        }
        result.free = at;
    }

    ValueReader reader{*open,
                       buffer,
                       key,
                       n,
                       capacity == 0 ? std::string::npos : static_cast<std::size_t>(capacity),
                       at.record,
                       at.slot,
                       probe.view,
                       probe.record};
    if (!RunMappedReads(reader)) reader.status = VocStatus::kReadError;
    result.status = reader.status;
    if (reader.status == VocStatus::kNotFound) return result;
    if (reader.status == VocStatus::kReadError && !reader.filled) return result;
    result.place = at;
    return result;
}

} // namespace velunia
