/*
 * Drives libespeak-ng to record one utterance as 16-bit samples, together with the span of samples
 * each phoneme covers. Open initialises the library in synchronous mode with phoneme events and
 * installs OnSynth as the callback. Speak points the file-level g_capture at a local Capture, runs
 * synthesis to completion, then turns the collected phoneme marks into spans and a speech end.
 * Speak does nothing until Open has succeeded.
 */
#include "speech/tools/espeak_synth.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <string>

namespace velunia::voice {
namespace {

// Lives on Speak's stack for one call. marks holds each phoneme name with the sample where it
// starts, in arrival order.
struct Capture {
    Recording* out = nullptr;
    std::vector<std::pair<std::string, std::size_t>> marks; // every phoneme, pauses too
};

// The utterance being captured. The library calls back without our pointer
// on blocks that carry sound but no event, so it is kept here; there is one
// synthesiser per process and it speaks synchronously.
Capture* g_capture = nullptr;

int OnSynth(short* wav, int count, espeak_EVENT* events) {
    Capture* capture = g_capture;
    if (capture == nullptr) return 0;
    // The event list ends at a LIST_TERMINATED entry; only phoneme events are kept.
    for (espeak_EVENT* e = events; e != nullptr && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type == espeakEVENT_PHONEME) {
            // id.string is a fixed array that need not end in a NUL. The name runs to the first
            // NUL, or fills the whole array when there is none.
            const std::size_t length =
                std::string_view(e->id.string, sizeof e->id.string).find('\0');
            capture->marks.emplace_back(std::string(e->id.string, length == std::string_view::npos
                                                                      ? sizeof e->id.string
                                                                      : length),
                                        static_cast<std::size_t>(e->sample < 0 ? 0 : e->sample));
        }
    }
    // Sound blocks are appended in arrival order, whether or not they carry events.
    if (wav != nullptr && count > 0)
        capture->out->samples.insert(capture->out->samples.end(), wav, wav + count);
    return 0;
}

} // namespace

EspeakSynth::~EspeakSynth() {
    if (open_) espeak_Terminate();
}

bool EspeakSynth::Open(std::string_view voice, const Prosody& prosody, std::string& error) {
    sample_rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                     espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (sample_rate_ <= 0) {
        error = "libespeak-ng cannot start (is espeak-ng-data installed?)";
        return false;
    }
    // Set before the voice is chosen, so the destructor terminates the library even when selecting
    // the voice fails.
    open_ = true;
    if (espeak_SetVoiceByName(std::string(voice).c_str()) != EE_OK) {
        error = "libespeak-ng has no voice \"" + std::string(voice) + "\"";
        return false;
    }
    espeak_SetParameter(espeakRATE, prosody.rate, 0);
    espeak_SetParameter(espeakPITCH, prosody.pitch, 0);
    espeak_SetParameter(espeakRANGE, prosody.range, 0);
    espeak_SetSynthCallback(OnSynth);
    return true;
}

bool EspeakSynth::Speak(std::string_view utf8, Recording& out) {
    // Cleared first, so a failed call leaves an empty recording.
    out = {};
    if (!open_) return false;
    Capture capture;
    capture.out = &out;
    const std::string text(utf8);
    g_capture = &capture;
    const espeak_ERROR rc = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                         espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
    const bool done = rc == EE_OK && espeak_Synchronize() == EE_OK;
    // Cleared on every path, so callbacks after Speak returns find no capture and are ignored.
    g_capture = nullptr;
    if (!done) return false;

    // Spans from consecutive starts; pauses ("_", "_:") end the speech.
    const std::size_t total = out.samples.size();
    out.speech_end = total;
    for (std::size_t k = 0; k < capture.marks.size(); ++k) {
        const auto& [name, start] = capture.marks[k];
        // Each mark ends where the next one starts, and the last ends at the final sample. With
        // marks a@0, b@400, _@900 over 1200 samples: a covers 0–400, b covers 400–900, and
        // speech_end becomes 900.
        const std::size_t end = k + 1 < capture.marks.size() ? capture.marks[k + 1].second : total;
        if (!name.empty() && name[0] == '_') {
            // Only the first pause after at least one phoneme sets speech_end; a leading pause
            // does not. Pauses never become spans.
            if (!out.phonemes.empty() && out.speech_end == total) out.speech_end = start;
            continue;
        }
        out.phonemes.push_back(
            {name, std::min(start, total), std::min(std::max(start, end), total)});
    }
    // A synthesis that produced no sound counts as failure, even if phonemes were reported.
    return !out.samples.empty();
}

} // namespace velunia::voice
