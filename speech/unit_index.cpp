/*
 * Holds a table of fixed-size records sorted by key, each key followed by a little-endian offset
 * and size. Records are looked up by name or by 1-based number. Assign keeps whole records up to
 * the byte limit, Find binary-searches the keys in byte order, and Record decodes one record.
 */
#include "speech/unit_index.h"

#include <algorithm>
#include <cstring>

namespace velunia {
namespace {

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

void UnitIndex::Assign(std::span<const std::uint8_t> bytes) {
    std::size_t n = std::min(bytes.size(), kUnitIndexMaxBytes);
    // A partial trailing record is discarded.
    n -= n % kUnitRecordBytes;
    bytes_.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

int UnitIndex::Find(std::string_view name) const {
    const IndexKeyBytes key = IndexKey(name);
    int low = 1;
    int high = static_cast<int>(count());
    while (low <= high) {
        const int middle = (low + high) / 2;
        const std::uint8_t* record = bytes_.data() + (middle - 1) * kUnitRecordBytes;
        const int order = std::memcmp(record, key.data(), kIndexKeyBytes);
        if (order == 0) return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // Not found: the negative of the 1-based position where the key would go, for example -1 when
    // it sorts before every record.
    return -low;
}

UnitRecord UnitIndex::Record(int number) const {
    UnitRecord r;
    // A number out of range returns a default UnitRecord.
    if (number < 1 || static_cast<std::size_t>(number) > count()) return r;
    const std::uint8_t* p = bytes_.data() + (number - 1) * kUnitRecordBytes;
    std::copy(p, p + kIndexKeyBytes, r.key.begin());
    r.offset = ReadLe32(p + 24);
    r.size = ReadLe32(p + 28);
    return r;
}

} // namespace velunia
