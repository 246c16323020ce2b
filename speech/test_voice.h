// Helpers for the speech tests: small voices made on the spot, fixture unit
// lists and a temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "speech/unit_index.h"
#include "speech/voice_writer.h"

namespace velunia::testing {

// A fresh empty folder, removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Unit names of a fixture file of speech/testdata/: one name a line, UTF-8,
// blank lines and lines starting with "#" skipped. Returned in Windows-1250.
std::vector<std::string> LoadUnitNames(const std::string& file_name);

// A unit of `samples` samples whose values are a fixed pseudo-random series
// seeded by `seed`, so that segments can be told apart in a wave.
VoiceUnit MakeUnit(const std::string& name, std::size_t samples, std::uint32_t seed);

// An index holding exactly `names` (each with a short segment).
UnitIndex IndexOfNames(const std::vector<std::string>& names);

// The whole content of a file ("" when it cannot be read).
std::string ReadWholeFile(const std::string& path);

} // namespace velunia::testing
