/*
 * Turns each SpeechStatus into its fixed message text, with a detail such as a unit name inserted
 * for four of them, and cuts it to kSpeechMessageMax bytes. SpeechFailure pairs a status with that
 * text to form the SpeechResult the engine returns. Separately, SpeechStatusName gives a short
 * English name for each status, and SpeechVoiceDamaged picks out the three statuses that mark a
 * voice's files as damaged.
 */
#include "speech/speech_status.h"

namespace velunia {

// The switch has no default, so an enumerator left out of it leaves the text empty; kOk gives the
// empty text that callers take as no error, and `detail` is used only for the missing-unit, seek,
// grow and wave-read cases.
std::string SpeechMessage(SpeechStatus status, std::string_view detail) {
    std::string text;
    switch (status) {
    case SpeechStatus::kOk:
        break;
    case SpeechStatus::kIndexOpenFailed:
        text = "Eroare deschidere fisier index.";
        break;
    case SpeechStatus::kSoundOpenFailed:
        text = "Eroare deschidere fisier sunet.";
        break;
    case SpeechStatus::kListCreateFailed:
        text = "Eroare creare fisier offset jonctiuni.";
        break;
    case SpeechStatus::kBusy:
        text = "Exista un alt sunet in memorie.";
        break;
    case SpeechStatus::kNoMemory:
        text = "*** Eroare alocare memorie p_wave.";
        break;
    case SpeechStatus::kMissingUnit:
        // The name is set off by two spaces on each side and is not padded here; padding, if any,
        // comes from the caller.
        text = "*** Jonctiunea  " + std::string(detail) + "  nu exista.";
        break;
    case SpeechStatus::kSeekFailed:
        text = "*** Eroare SetFilePointer(). Cod eroare = " + std::string(detail) + ".";
        break;
    case SpeechStatus::kGrowFailed:
        text = "*** Eroare HeapReAlloc() = " + std::string(detail) + ".";
        break;
    case SpeechStatus::kWaveReadFailed:
        text = "*** Eroare citire WAVE pentru jonctiunea  " + std::string(detail) + ".";
        break;
    case SpeechStatus::kListNameWrite:
        text = "*** Eroare salvare offset jonctiuni (jonct).";
        break;
    case SpeechStatus::kListSizeWrite:
        text = "*** Eroare salvare offset jonctiuni (size).";
        break;
    case SpeechStatus::kListOffsetWrite:
        text = "*** Eroare salvare offset jonctiuni (offset).";
        break;
    case SpeechStatus::kListCrLfWrite:
        text = "*** Eroare salvare offset jonctiuni (CR_LF).";
        break;
    case SpeechStatus::kWavCreateFailed:
        text = "Eroare creare fisier sunet.";
        break;
    case SpeechStatus::kRiffWrite:
        text = "*** Eroare salvare RIFF.";
        break;
    case SpeechStatus::kFmtWrite:
        text = "*** Eroare salvare FMT.";
        break;
    case SpeechStatus::kDataHeaderWrite:
        text = "*** Eroare salvare DATA.";
        break;
    case SpeechStatus::kWavDataWrite:
        text = "*** Eroare salvare fisier WAV.";
        break;
    case SpeechStatus::kIndexEmpty:
        // These three texts hold bytes above 0x7F, so they are not plain ASCII.
        text = "Fi\xBAierul fisier1.dat este deteriorat: nu con\xFEine nicio unitate de sunet.";
        break;
    case SpeechStatus::kIndexUnreadable:
        text = "Fi\xBAierul fisier1.dat este deteriorat: unit\xE3\xFEile nu pot fi citite.";
        break;
    case SpeechStatus::kUnitPastSoundEnd:
        text =
            "Fi\xBAierul fisier2.dat este deteriorat: e mai scurt dec\xE2t arat\xE3 fisier1.dat.";
        break;
    }
    // The cut counts bytes: a kMissingUnit text with a 100-character name comes out exactly
    // kSpeechMessageMax long.
    if (text.size() > kSpeechMessageMax) text.resize(kSpeechMessageMax);
    return text;
}

// Statuses for voice files that exist but are empty, unreadable or shorter than the index says, as
// opposed to files that could not be opened.
bool SpeechVoiceDamaged(SpeechStatus status) {
    return status == SpeechStatus::kIndexEmpty || status == SpeechStatus::kIndexUnreadable ||
           status == SpeechStatus::kUnitPastSoundEnd;
}

// Every name is a string literal, so the returned view stays valid for the whole program;
// "unknown" is reached only by a value outside the listed enumerators.
std::string_view SpeechStatusName(SpeechStatus status) {
    switch (status) {
    case SpeechStatus::kOk:
        return "ok";
    case SpeechStatus::kIndexOpenFailed:
        return "index open failed";
    case SpeechStatus::kSoundOpenFailed:
        return "sound open failed";
    case SpeechStatus::kListCreateFailed:
        return "junction list create failed";
    case SpeechStatus::kBusy:
        return "busy";
    case SpeechStatus::kNoMemory:
        return "no memory";
    case SpeechStatus::kMissingUnit:
        return "missing unit";
    case SpeechStatus::kSeekFailed:
        return "seek failed";
    case SpeechStatus::kGrowFailed:
        return "grow failed";
    case SpeechStatus::kWaveReadFailed:
        return "wave read failed";
    case SpeechStatus::kListNameWrite:
        return "junction list name write failed";
    case SpeechStatus::kListSizeWrite:
        return "junction list size write failed";
    case SpeechStatus::kListOffsetWrite:
        return "junction list offset write failed";
    case SpeechStatus::kListCrLfWrite:
        return "junction list line end write failed";
    case SpeechStatus::kWavCreateFailed:
        return "wav create failed";
    case SpeechStatus::kRiffWrite:
        return "riff write failed";
    case SpeechStatus::kFmtWrite:
        return "fmt write failed";
    case SpeechStatus::kDataHeaderWrite:
        return "data header write failed";
    case SpeechStatus::kWavDataWrite:
        return "wav data write failed";
    case SpeechStatus::kIndexEmpty:
        return "index empty";
    case SpeechStatus::kIndexUnreadable:
        return "index unreadable";
    case SpeechStatus::kUnitPastSoundEnd:
        return "unit past sound end";
    }
    return "unknown";
}

// The message is built once here, so a result's text always matches its status.
SpeechResult SpeechFailure(SpeechStatus status, std::string_view detail) {
    return {status, SpeechMessage(status, detail)};
}

} // namespace velunia
