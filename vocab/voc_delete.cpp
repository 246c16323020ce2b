/*
 * Deletes a key's value from a VOC file by freeing each chunk the key owns, record by record, from
 * a starting record onward. VocDelete checks the call and cuts the key to k bytes. It then either
 * probes from the key's home record to find where the value starts, or takes a start record from
 * the caller. DeleteFrom gives other store code the same walk. DeleteWalk visits at most
 * max_records records in Following order, skips record 1, writes back each record it changed, and
 * stops at the record whose freed chunks include the last one.
 */
#include "vocab/voc_probe.h"
#include "vocab/voc_record.h"

namespace velunia {

using namespace voc_detail;

namespace voc_detail {

namespace {

// Frees the key's chunks in `r`, writes it back when something was freed.
VocStatus FreeIn(const OpenVoc& file, std::int32_t number, Record& r, std::string_view key,
                 bool* last) {
    // The record is written back only when FreeChunksOfKey freed something, so records holding
    // none of the key's chunks cost no write.
    const Freed freed = FreeChunksOfKey(r, key);
    if (freed.any && WriteRecord(file, number, r) != RecordIo::kOk) return VocStatus::kWriteError;
    *last = freed.last;
    return VocStatus::kOk;
}

VocStatus DeleteWalk(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record,
                     std::int32_t max_records, Record* first_read) {
    std::int32_t r = record;
    Record rec;
    // visited also counts a skipped header, so the walk always ends after max_records steps, even
    // if no last chunk is ever found.
    for (std::int32_t visited = 0; visited < max_records; ++visited, r = Following(r, n)) {
        if (r == 1) continue; // the header holds no value
        // The probe's copy of the first record is used once, so that record is not read twice;
        // every later record is read from the file.
        if (first_read != nullptr) {
            rec = *first_read;
            first_read = nullptr;
        } else if (ReadRecord(file, r, rec) != RecordIo::kOk) {
            // A failed read is returned as kWriteError, the same status as a failed write.
            return VocStatus::kWriteError;
        }
        bool last = false;
        if (FreeIn(file, r, rec, key, &last) != VocStatus::kOk) return VocStatus::kWriteError;
        // Records after the one holding the last chunk are left untouched.
        if (last) return VocStatus::kOk;
    }
    // Running out of steps without meeting the last chunk still returns kOk.
    return VocStatus::kOk;
}

} // namespace

VocStatus DeleteFrom(const OpenVoc& file, std::string_view key, std::int32_t n, std::int32_t record,
                     std::int32_t max_records) {
    return DeleteWalk(file, key, n, record, max_records, nullptr);
}

} // namespace voc_detail

VocDeleteResult VocDelete(std::string_view key, int k, std::int32_t n, VocHandle file, int method,
                          std::int32_t start_record) {
    VocDeleteResult result;
    OpenVoc* open = nullptr;
    result.status = CheckCall(file, key, k, n, method, &open);
    if (result.status != VocStatus::kOk) return result;
    key = key.substr(0, static_cast<std::size_t>(k));
    if (start_record == 0) {
        Probe probe;
        // On success, probe.found.record is where the value starts, and probe.record is handed to
        // the walk as that record's bytes.
        ProbeKey(*open, key, n, HomeOf(key, n, method), 1, probe, true);
        // A probe failure, such as the key not being found, is returned unchanged and nothing is
        // freed.
        if (probe.status != VocStatus::kOk) {
            result.status = probe.status;
            return result;
        }
        result.record = probe.found.record;
        result.status = DeleteWalk(*open, key, n, result.record, n, &probe.record);
        return result;
    }
    // A caller-given start must lie in 1..n, the records the hash addresses; 0 means probe
    // instead.
    if (start_record < 1 || start_record > n) {
        result.status = VocStatus::kBadArgument;
        return result;
    }
    result.record = start_record;
    result.status = DeleteWalk(*open, key, n, start_record, n, nullptr);
    return result;
}

} // namespace velunia
