// The recording studio of the voice builder: the Romanian voice of the
// libespeak-ng synthesiser (GPL-3), speaking into memory with the start of
// every phoneme reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "speech/tools/phoneme_alignment.h"

namespace velunia::voice {

struct Recording {
    std::vector<std::int16_t> samples; // 16-bit mono at the synthesiser's rate
    std::vector<PhonemeSpan> phonemes; // spoken phonemes in order, pauses left out
    std::size_t speech_end = 0;        // where the closing pause begins
};

struct Prosody {
    int rate = 170; // words per minute
    int pitch = 45; // 0..100
    int range = 10; // 0..100: how much the pitch moves; low keeps joins even
};

// One synthesiser per process (the library keeps global state).
class EspeakSynth {
  public:
    EspeakSynth() = default;
    ~EspeakSynth();
    EspeakSynth(const EspeakSynth&) = delete;
    EspeakSynth& operator=(const EspeakSynth&) = delete;

    // Loads `voice` ("ro"); false with a reason in `error`.
    bool Open(std::string_view voice, const Prosody& prosody, std::string& error);
    int sample_rate() const { return sample_rate_; }

    // Speaks UTF-8 `text`; text in [[ ]] is read as phoneme mnemonics.
    bool Speak(std::string_view utf8, Recording& out);

  private:
    bool open_ = false;
    int sample_rate_ = 0;
};

} // namespace velunia::voice
