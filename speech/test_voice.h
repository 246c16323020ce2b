// Helpers for the speech tests: small voices made on the spot and fixture
// unit lists. (Temporary folders: base/temp_dir.h.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "speech/unit_index.h"
#include "speech/voice_writer.h"

namespace velunia::test {

// Unit names of a fixture file of speech/testdata/: one name a line, UTF-8,
// blank lines and lines starting with "#" skipped. Returned in Windows-1250.
std::vector<std::string> LoadUnitNames(const std::string& file_name);

// A unit of `samples` samples whose values are a fixed pseudo-random series
// seeded by `seed`, so that segments can be told apart in a wave.
VoiceUnit MakeUnit(const std::string& name, std::size_t samples, std::uint32_t seed);

// An index holding exactly `names` (each with a short segment).
UnitIndex IndexOfNames(const std::vector<std::string>& names);

} // namespace velunia::test
