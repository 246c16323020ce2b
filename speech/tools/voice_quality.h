// Quality figures of a built voice: how the words of given texts are spoken
// (junctions, whole-word units, letters) and how large the sample jumps are
// at the joins of their utterances compared with the jumps inside the units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "speech/unit_index.h"

namespace velunia::voice {

// A voice loaded whole: its index and its sound, unscrambled.
class LoadedVoice {
  public:
    // False with a reason when the files of `folder` cannot be read.
    bool Load(std::string_view folder, std::string& error);

    const UnitIndex& index() const { return index_; }
    // Samples of a unit; empty when the voice has no such unit or its
    // segment lies outside the sound file.
    std::vector<std::int16_t> Samples(std::string_view name) const;
    // Largest sample step inside any unit of the voice.
    int LargestStepInsideUnits() const;

  private:
    UnitIndex index_;
    std::vector<std::uint8_t> sound_;
};

struct ReadingShares {
    std::size_t words = 0;
    std::size_t junctions = 0;        // spoken by their junctions
    std::size_t whole = 0;            // by a whole-word unit
    std::size_t letters = 0;          // spelled
    std::size_t silent = 0;           // nothing to say
    std::vector<std::string> spelled; // the words spelled, as met

    // Share of words not spelled: junctions or whole units (1 when no words).
    double UnitShare() const;
};

ReadingShares MeasureReadings(const std::vector<std::string>& texts, const UnitLookup& voice);

struct JumpFigures {
    std::size_t utterances = 0;
    std::size_t joins = 0;
    int largest_join = 0;        // largest |first sample - last sample before it|
    std::string largest_join_at; // "left right" names of that join
    double mean_join = 0;
    int largest_inside = 0; // largest step inside the units those utterances used
};

JumpFigures MeasureJumps(const std::vector<std::string>& texts, const LoadedVoice& voice);

} // namespace velunia::voice
