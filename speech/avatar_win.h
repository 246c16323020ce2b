// The talking head: the portrait in the avatar static, its idle animation and
// speech with moving mouth.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velunia {

// Opens the speech files, binds the image library and prepares the portrait.
// Returns an empty text, or what went wrong (shown by the caller).
std::string AvatarInit();
// Gives the avatar static the portrait's window procedure.
void AvatarSubclass(HWND face);
// Starts the portrait's idle animation.
void StartIdleTimer(HWND face);
// Speaks `text` (Windows-1250) with the face animated; flag 0 as the dialogs use.
void Speak(HWND face, std::string_view text, int flag);
// Length in milliseconds of the last utterance that Speak started.
int LastUtteranceMs();
// Stops any sound that plays.
void StopSpeaking();
// Stops the sound player and waits until it lets go of "vorbeste.wav", then
// closes the speech engine (CloseSpeechEngine).
void StopSoundAndCloseSpeech();

} // namespace velunia
