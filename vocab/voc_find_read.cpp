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
    ProbeKey(*open, key, n, HomeOf(key, n, method), 1, probe);
    result.status = probe.status;
    result.place = probe.found;
    result.free = probe.free;
    result.visited = probe.visited;
    return result;
}

namespace {

// Appends `want` bytes from byte `from` of the record; false when they would
// reach beyond the record.
bool Append(std::string& out, const Record& r, int from, std::size_t want) {
    if (static_cast<std::size_t>(from) + want > static_cast<std::size_t>(kVocRecordSize)) return false;
    out.append(reinterpret_cast<const char*>(&r[static_cast<std::size_t>(from)]), want);
    return true;
}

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
    const std::size_t limit = capacity == 0 ? std::string::npos : static_cast<std::size_t>(capacity);

    Probe probe;
    std::int32_t r = at.record;
    int s = at.slot;
    if (r == 0) {
        ProbeKey(*open, key, n, HomeOf(key, n, method), 1, probe);
        result.free = probe.free;
        if (probe.status != VocStatus::kOk) {
            result.status = probe.status;
            return result;
        }
        r = probe.found.record;
        s = probe.found.slot;
    } else {
        if (r < 1 || r > n || s < 1 || s > kSlots) {
            result.status = VocStatus::kBadArgument;
            return result;
        }
        result.free = at;
        if (ReadRecord(*open, r, probe.record) != RecordIo::kOk) {
            result.status = VocStatus::kReadError;
            return result;
        }
    }
    Record& rec = probe.record;

    const int flag = FlagOf(rec, s);
    if (!IsUsed(flag)) { // a free chunk or the tail: no value starts here
        result.status = VocStatus::kNotFound;
        return result;
    }
    result.place = {r, static_cast<std::int16_t>(s)};

    const auto body = static_cast<std::size_t>(2 * SizeOf(rec, s));
    const std::size_t first = std::min(body, limit);
    if (static_cast<std::size_t>(BodyAt(s)) + first > static_cast<std::size_t>(kVocRecordSize)) {
        result.status = VocStatus::kChunkOverrun;
        return result;
    }
    buffer.assign(reinterpret_cast<const char*>(&rec[static_cast<std::size_t>(BodyAt(s))]), first);
    bool got_data = body > static_cast<std::size_t>(k);
    const int single = kFirst | kLast | k;
    const int last = kLast | k;
    auto finish = [&](VocStatus status) {
        result.status = status;
        return result;
    };
    if (flag == single || buffer.size() >= limit) return finish(VocStatus::kOk);

    // Continuation chunks carry the key again and follow in this record and
    // the next ones.
    std::int32_t visited = 1;
    s = NextSlot(rec, s);
    for (;;) {
        for (; s <= kSlots; s = NextSlot(rec, s)) {
            const int f = FlagOf(rec, s);
            if (IsTail(f)) return finish(VocStatus::kIncomplete);
            if (!CarriesKey(rec, s, key)) continue;
            const auto data = static_cast<std::size_t>(2 * SizeOf(rec, s) - k);
            const std::size_t take = std::min(data, limit - buffer.size());
            if (!Append(buffer, rec, BodyAt(s) + k, take)) return finish(VocStatus::kChunkOverrun);
            if (take > 0) got_data = true;
            if (buffer.size() >= limit || f == last) return finish(VocStatus::kOk);
        }
        do {
            if (visited >= n) return finish(got_data ? VocStatus::kIncomplete : VocStatus::kFull);
            ++visited;
            r = Following(r, n);
        } while (r == 1); // the header never holds a piece
        if (ReadRecord(*open, r, rec) != RecordIo::kOk) return finish(VocStatus::kReadError);
        s = 1;
    }
}

} // namespace velunia
