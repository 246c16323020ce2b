// The persona's voice, before its face: every utterance is synthesised into
// "vorbeste.wav" and played by the system sound player. The portrait stays a
// still frame; its painter and mouth frames come with the talking head.
#include "speech/avatar_win.h"

#include "speech/speech.h"

#include <mmsystem.h>

#include <cstdint>

namespace velunia {

namespace {
int g_lastUtteranceMs = 0;
} // namespace

std::string AvatarInit() {
    char folder[512] = {};
    ::GetCurrentDirectoryA(sizeof(folder), folder);
    SpeechResult opened = SpeechOpen(folder);
    return opened.ok() ? std::string() : opened.message;
}

void AvatarSubclass(HWND) {}
void StartIdleTimer(HWND) {}

void Speak(HWND, std::string_view text, int) {
    StopSpeaking(); // the sound file is about to be written again
    g_lastUtteranceMs = 0;
    if (!BuildUtteranceWave(TextToUnits(text)).ok()) return;
    std::uint32_t duration = 0; // twice the milliseconds
    if (!WriteUtteranceWav(duration).ok()) return;
    g_lastUtteranceMs = static_cast<int>(duration / 2);
    ::PlaySoundA("vorbeste.wav", nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}

int LastUtteranceMs() { return g_lastUtteranceMs; }

void StopSpeaking() { ::PlaySoundA(nullptr, nullptr, SND_ASYNC); }

// The sound player may still hold "vorbeste.wav": stop it, and wait for it to
// let go, before the file is closed and the program's end deletes it.
void StopSoundAndCloseSpeech() {
    ::PlaySoundA(nullptr, nullptr, 0);
    CloseSpeechEngine();
}

} // namespace velunia
