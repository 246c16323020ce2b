#include "vocab/voc_probe.h"

#include "vocab/voc_hash.h"
#include "vocab/voc_record.h"

namespace velunia::voc_detail {

VocStatus CheckCall(VocHandle file, std::string_view key, int k, std::int32_t n, int method,
                    OpenVoc** open) {
    *open = FindOpen(file);
    if (*open == nullptr || k < 1 || k > kMaxKey || key.size() < static_cast<std::size_t>(k) ||
        n < 1 || !IsVocHashMethod(method)) {
        return VocStatus::kBadArgument;
    }
    return VocStatus::kOk;
}

std::int32_t HomeOf(std::string_view key, std::int32_t n, int method) {
    return VocHash(key, static_cast<int>(key.size()), n, method);
}

void ProbeKey(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record,
              int slot, Probe& out) {
    out.found = {};
    out.free = {};
    out.visited = 0;
    out.record_number = 0;
    std::int32_t r = record;
    int s = slot;
    for (;;) {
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
        out.record_number = 0;
        if (ReadRecord(file, r, out.record) != RecordIo::kOk) {
            out.status = VocStatus::kReadError;
            return;
        }
        out.record_number = r;
        const RecordBytes rec = out.record.data();
        for (; s >= 1 && s <= kSlots; s = NextSlot(rec, s)) {
            const int flag = FlagOf(rec, s);
            const bool first_of_key = (flag & kFirst) != 0 && CarriesKey(rec, s, key);
            if (!IsTail(flag) && !IsFreeChunk(flag) && !first_of_key) continue;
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

} // namespace velunia::voc_detail
