// The persona's voice, before its face: every utterance is synthesised into
// "vorbeste.wav" and played by the system sound player. The portrait stays a
// still frame; its painter and mouth frames come with the talking head.
#include "speech/avatar_win.h"

#include "speech/speech.h"

#include <mmsystem.h>

#include <cstdint>
#include <string>

namespace velunia {

namespace {

int g_lastUtteranceMs = 0;

void ShowSpeechFailure(HWND owner, const std::string& message) {
    ::MessageBoxA(owner, message.c_str(), "", MB_ICONWARNING);
}

} // namespace

std::string AvatarInit() {
    // The speech files by bare name from the current directory (the program
    // folder): a narrow copy of that folder's path loses letters outside
    // Windows-1250 and would name a folder that does not exist.
    SpeechResult opened = SpeechOpen("");
    return opened.ok() ? std::string() : opened.message;
}

void AvatarSubclass(HWND) {}
void StartIdleTimer(HWND) {}

void Speak(HWND face, std::string_view text, int) {
    StopSpeaking(); // the sound file is about to be written again
    g_lastUtteranceMs = 0;
    // A failed synthesis is told to the user and nothing is played: the box
    // of the junctions belongs to the dialog, the one of the wave file to no
    // window.
    const SpeechResult built = BuildUtteranceWave(TextToUnits(text));
    if (!built.ok()) {
        // A voice named damaged at start-up fails on the units it lost: the
        // user was told once, not at every utterance.
        if (!SpeechVoiceDamaged(SpeechOpenStatus()))
            ShowSpeechFailure(face ? ::GetParent(face) : nullptr, built.message);
        return;
    }
    std::uint32_t duration = 0; // twice the milliseconds
    const SpeechResult written = WriteUtteranceWav(duration);
    if (!written.ok()) {
        ShowSpeechFailure(nullptr, written.message);
        return;
    }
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
