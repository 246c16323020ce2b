/*
 * Builds material for the speech tests: unit names read from fixture files in the test data
 * folder, units filled with seeded pseudo-random samples, and a unit index built directly from raw
 * index records. IndexOfNames sorts and de-duplicates the keys, writes each one followed by two
 * little-endian 32-bit numbers, then hands the bytes to UnitIndex::Assign.
 */
#include "speech/test_voice.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "base/path.h"
#include "speech/index_key.h"
#include "text/codepage.h"

namespace velunia::test {

std::vector<std::string> LoadUnitNames(const std::string& file_name) {
    std::ifstream in(JoinPath(VELUNIA_TESTDATA_DIR, file_name));
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // A trailing carriage return is cut so fixtures with CRLF line ends give the same names as
        // LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        names.push_back(Utf8ToCp1250(line));
    }
    return names;
}

VoiceUnit MakeUnit(const std::string& name, std::size_t samples, std::uint32_t seed) {
    VoiceUnit unit{name, {}};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(-32768, 32767);
    unit.samples.resize(samples);
    for (auto& s : unit.samples)
        s = static_cast<std::int16_t>(value(random));
    return unit;
}

UnitIndex IndexOfNames(const std::vector<std::string>& names) {
    // Records made here rather than by the voice writer, so that a test can
    // hold names the writer refuses.
    std::vector<IndexKeyBytes> keys;
    for (const std::string& name : names)
        keys.push_back(IndexKey(name));
    std::sort(keys.begin(), keys.end());
    // Sorting first lets unique drop every repeat, so a name listed twice, or two names with one
    // key, make a single record.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<std::uint8_t> bytes;
    std::uint32_t offset = 0;
    for (const IndexKeyBytes& key : keys) {
        bytes.insert(bytes.end(), key.begin(), key.end());
        // The running offset, then the fixed 8, each low byte first; the third record, for
        // example, gets offset 16: bytes 10 00 00 00, then 08 00 00 00.
        for (std::uint32_t v : {offset, std::uint32_t{8}})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<std::uint8_t>(v >> shift));
        offset += 8;
    }
    UnitIndex index;
    index.Assign(bytes);
    return index;
}

} // namespace velunia::test
