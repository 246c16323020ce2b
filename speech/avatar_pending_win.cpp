// Until the synthesiser and the portrait are built, the avatar is a silent
// frame: every call succeeds and does nothing.
#include "speech/avatar_win.h"

#include <mmsystem.h>

namespace velunia {

std::string AvatarInit() { return {}; }
void AvatarSubclass(HWND) {}
void StartIdleTimer(HWND) {}
void Speak(HWND, std::string_view, int) {}
int LastUtteranceMs() { return 0; }
void StopSpeaking() { ::PlaySoundA(nullptr, nullptr, SND_ASYNC); }
void SpeechClose() {}

} // namespace velunia
