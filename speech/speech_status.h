// Outcomes of the speech back end and the texts the user is shown for them.
//
// Every speech operation reports its failure as a text of at most 80
// characters that the caller shows in a warning box; an empty text means
// success. The status says which failure it was, for callers and tests that
// must not parse the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velunia {

enum class [[nodiscard]] SpeechStatus : int {
    kOk = 0,
    kIndexOpenFailed = -1,  // fisier1.dat cannot be opened
    kSoundOpenFailed = -2,  // fisier2.dat cannot be opened
    kListCreateFailed = -3, // offjonct.txt cannot be created
    kBusy = -4,             // a wave is still held from an unfinished utterance
    kNoMemory = -5,         // the wave buffer cannot be allocated
    kMissingUnit = -6,      // a junction of the list is not in the index
    kSeekFailed = -7,       // the sound file cannot be positioned
    kGrowFailed = -8,       // the wave buffer cannot grow
    kWaveReadFailed = -9,   // a segment is shorter in the sound file than indexed
    kListNameWrite = -10,   // writing offjonct.txt: the name column
    kListSizeWrite = -11,   // ... the duration column
    kListOffsetWrite = -12, // ... the start column
    kListCrLfWrite = -13,   // ... the line end
    kWavCreateFailed = -14, // vorbeste.wav cannot be created
    kRiffWrite = -15,       // writing vorbeste.wav: the RIFF part
    kFmtWrite = -16,        // ... the format part
    kDataHeaderWrite = -17, // ... the data header
    kWavDataWrite = -18,    // ... the samples
    // A voice that opens but is damaged (voice_check.h):
    kIndexEmpty = -19,       // fisier1.dat holds no unit
    kIndexUnreadable = -20,  // fisier1.dat unscrambles to no unit names, or unsorted
    kUnitPastSoundEnd = -21, // a unit of fisier1.dat lies past the end of fisier2.dat
};

// Longest message the caller's field holds.
inline constexpr std::size_t kSpeechMessageMax = 80;

// The message of a status. `detail` fills the variable part of the messages
// that have one (the junction name, the error code or the capacity) and is
// ignored by the others. Cut to kSpeechMessageMax; empty for kOk.
std::string SpeechMessage(SpeechStatus status, std::string_view detail = {});

// True for the statuses that name a voice file as damaged (it opened, but
// cannot be spoken from as it is).
bool SpeechVoiceDamaged(SpeechStatus status);

// Short English name of a status, for logs and test output.
std::string_view SpeechStatusName(SpeechStatus status);

// What a speech operation returns.
struct [[nodiscard]] SpeechResult {
    SpeechStatus status = SpeechStatus::kOk;
    std::string message; // Windows-1250, at most 80 characters; empty on success

    bool ok() const { return status == SpeechStatus::kOk; }
};

// A failure result with its message.
SpeechResult SpeechFailure(SpeechStatus status, std::string_view detail = {});

} // namespace velunia
