/*
 * Runs one utterance from start to end: the units of the text, then the junction list file and the
 * wave buffer, then the wave file. It stops at the first failure and keeps that failure's message
 * in the result.
 */
#include "speech/speak_text.h"

#include "speech/speech.h"
#include "speech/text_to_units.h"

namespace velunia {

SpokenText SpeakText(SpeechEngine& engine, std::string_view text) {
    SpokenText spoken;
    spoken.junctions = TextToUnits(text, engine.index());
    spoken.result = engine.BuildUtteranceWave(spoken.junctions);
    if (!spoken.result.ok()) return spoken;
    // WriteUtteranceWav reports twice the play time, because it divides the byte count by 22 050
    // while two bytes make one sample; halving gives milliseconds.
    std::uint32_t twice_ms = 0;
    spoken.result = engine.WriteUtteranceWav(twice_ms);
    if (spoken.result.ok()) spoken.duration_ms = twice_ms / 2;
    return spoken;
}

SpokenText SpeakText(std::string_view text) { return SpeakText(ProcessSpeechEngine(), text); }

} // namespace velunia
