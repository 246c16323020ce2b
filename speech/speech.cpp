/*
 * Binds the free speech functions to one process-wide engine, created on first use as a
 * function-local static, and keeps the status of the last open. Each function forwards to that
 * engine, so the call order set out in speech.h applies to all of them.
 */
#include "speech/speech.h"

#include "speech/text_to_units.h"

namespace velunia {

SpeechEngine& ProcessSpeechEngine() {
    static SpeechEngine engine;
    return engine;
}

// One folder is used both as the source of the voice data and as the output folder.
SpeechResult SpeechOpen(std::string_view folder) { return SpeechOpen(folder, folder); }

namespace {
// Starts as an open failure, so a query made before any SpeechOpen reports that no voice is open.
SpeechStatus g_openStatus = SpeechStatus::kIndexOpenFailed; // not opened yet
}

SpeechResult SpeechOpen(std::string_view data_folder, std::string_view output_folder) {
    SpeechResult opened = ProcessSpeechEngine().Open(data_folder, output_folder);
    g_openStatus = opened.status;
    return opened;
}

SpeechStatus SpeechOpenStatus() { return g_openStatus; }

int FindUnit(std::string_view name) { return ProcessSpeechEngine().FindUnit(name); }

std::string TextToUnits(std::string_view text) {
    return TextToUnits(text, ProcessSpeechEngine().index());
}

SpeechResult BuildUtteranceWave(std::string_view junctions) {
    return ProcessSpeechEngine().BuildUtteranceWave(junctions);
}

SpeechResult WriteUtteranceWav(std::uint32_t& duration) {
    return ProcessSpeechEngine().WriteUtteranceWav(duration);
}

void CloseSpeechEngine() { ProcessSpeechEngine().Close(); }

void DeleteUtteranceFiles() { ProcessSpeechEngine().DeleteUtteranceFiles(); }

} // namespace velunia
