// One utterance from text to files in a single call, for callers that need
// no talking head between the steps (the terminal's speak and ask --speak,
// benchmarks): front end, junction list and wave.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "speech/speech_engine.h"
#include "speech/speech_status.h"

namespace velunia {

struct [[nodiscard]] SpokenText {
    SpeechResult result;           // the message to show when not ok()
    std::string junctions;         // the unit list that was spoken (Windows-1250)
    std::uint32_t duration_ms = 0; // play time of vorbeste.wav
};

// Speaks Windows-1250 `text` (at most 2000 characters are read) with
// `engine`: writes offjonct.txt and vorbeste.wav to its output folder.
SpokenText SpeakText(SpeechEngine& engine, std::string_view text);
// The same with the process-wide engine (speech.h), opened by SpeechOpen.
SpokenText SpeakText(std::string_view text);

} // namespace velunia
