// The program's one speech back end, as the talking head and the terminal use
// it. All Windows-1250 text; every failure comes back as the message to show.
//
// Start-up:  SpeechOpen(working folder)            loads the voice
// Speaking:  units = TextToUnits(text)              names of the units
//            BuildUtteranceWave(units)              writes offjonct.txt
//            (the talking head reads offjonct.txt)
//            WriteUtteranceWav(duration)            writes vorbeste.wav
// The end:   CloseSpeechEngine(); DeleteUtteranceFiles()
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "speech/speech_engine.h"
#include "speech/speech_status.h"

namespace velunia {

// The process-wide engine behind the functions below.
SpeechEngine& ProcessSpeechEngine();

// Opens the voice of `folder` ("fisier1.dat", "fisier2.dat"); the utterance
// files are written to the same folder.
SpeechResult SpeechOpen(std::string_view folder);
// The same, with the utterance files written to `output_folder`.
SpeechResult SpeechOpen(std::string_view data_folder, std::string_view output_folder);

// What the last SpeechOpen found, for a caller that did not keep its result.
SpeechStatus SpeechOpenStatus();

// Record number (1 or more) of a unit of the open voice, else 0 or negative.
int FindUnit(std::string_view name);

// The unit list of `text` for the open voice (see text_to_units.h).
std::string TextToUnits(std::string_view text);

SpeechResult BuildUtteranceWave(std::string_view junctions);
// `duration`: data bytes * 1000 / 22 050, twice the play time in milliseconds.
SpeechResult WriteUtteranceWav(std::uint32_t& duration);

// Closes the engine's sound file and frees what it holds. Knows nothing of a
// sound player: the talking head stops its player first
// (StopSoundAndCloseSpeech, avatar_win.h).
void CloseSpeechEngine();
// Deletes "offjonct.txt" and "vorbeste.wav" from the output folder.
void DeleteUtteranceFiles();

} // namespace velunia
