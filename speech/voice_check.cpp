#include "speech/voice_check.h"

#include <algorithm>
#include <string>

#include "speech/index_key.h"

namespace velunia {
namespace {

constexpr std::size_t kUnitNameMax = 12;

} // namespace

SpeechStatus CheckVoice(const UnitIndex& index, std::uint64_t soundBytes) {
    if (index.count() == 0) return SpeechStatus::kIndexEmpty;
    // Every key is a name of at most 12 characters shifted by four bits, and
    // the look-up halves the range, so the keys ascend. Noise, or an index
    // unscrambled with the key of another length, is neither.
    for (int number = 1; number <= static_cast<int>(index.count()); ++number) {
        const UnitRecord record = index.Record(number);
        const std::string name = IndexKeyName(record.key);
        if (name.size() > kUnitNameMax || IndexKey(name) != record.key)
            return SpeechStatus::kIndexUnreadable;
        if (number == 1) continue;
        const UnitRecord before = index.Record(number - 1);
        if (std::lexicographical_compare(record.key.begin(), record.key.end(), before.key.begin(),
                                         before.key.end()))
            return SpeechStatus::kIndexUnreadable;
    }
    for (int number = 1; number <= static_cast<int>(index.count()); ++number) {
        const UnitRecord record = index.Record(number);
        if (static_cast<std::uint64_t>(record.offset) + record.size > soundBytes)
            return SpeechStatus::kUnitPastSoundEnd;
    }
    return SpeechStatus::kOk;
}

} // namespace velunia
