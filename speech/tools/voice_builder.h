// Builds the voice: decides which units it must hold, records each in a
// carrier word with the synthesiser, cuts it out at quiet points, and writes
// "fisier1.dat" and "fisier2.dat".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "speech/junction_names.h"
#include "speech/tools/espeak_synth.h"
#include "speech/tools/phoneme_alignment.h"
#include "speech/voice_writer.h"

namespace velunia::voice {

struct VoiceSources {
    std::vector<std::string> priority_texts; // Windows-1250: answers, questions, phrases
    std::vector<std::string> word_forms;     // Windows-1250, one word form each
};

struct VoiceBuildOptions {
    std::size_t whole_words_max = 300;    // frequent words of the priority texts...
    std::size_t whole_word_min_count = 3; // ...met at least this often
    double alignment_cost_max = 2.5;      // worse alignments try the next carrier
    // A junction no carrier gave cleanly is taken from its best carrier when
    // the word was only spelled out (letter names: vowels added, no letter
    // changed) at no more than this cost per letter plus one.
    double spelled_cost_per_letter = 1.5;
    bool verbose = false;
};

struct VoiceBuildReport {
    std::size_t junctions_needed = 0;
    std::size_t junctions_recorded = 0;
    std::size_t junctions_dropped = 0; // over the index's 5000 units
    std::size_t words_synthesised = 0;
    std::size_t carriers_rejected = 0;
    std::size_t letters = 0;
    std::size_t whole_words = 0;
    std::vector<std::string> unrecorded; // junctions no carrier could give
};

// The letters of the alphabet, each a unit: what a word is spelled with.
std::vector<std::string> VoiceLetters();

// Texts with every number word the front end can produce.
std::vector<std::string> NumberWordTexts();

// The samples of junction `j` of a recorded word (phones and alignment of
// that word), or nothing when the recording does not give a clean unit.
std::optional<std::vector<std::int16_t>> CutJunction(const Recording& recording,
                                                     const Alignment& alignment,
                                                     const std::vector<PhoneSpan>& phones,
                                                     std::size_t j);

// The speech of a recording from its start to its end, silence trimmed, with
// short fades (a letter, a whole word).
std::vector<std::int16_t> CutWholeRecording(const Recording& recording);

// Every unit of the voice.
std::vector<VoiceUnit> BuildVoiceUnits(EspeakSynth& synth, const VoiceSources& sources,
                                       const VoiceBuildOptions& options, VoiceBuildReport& report);

} // namespace velunia::voice
