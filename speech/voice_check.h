// Whether a voice's two files belong together and are whole. The index is
// unscrambled with a key that depends on its length, so a cut or spoiled
// fisier1.dat still "loads" - as noise that finds no unit; a cut
// fisier2.dat leaves the last units pointing past its end. Either way the
// persona would fall silent with no word, so the voice is checked once when
// it is opened.
#pragma once

#include <cstdint>
#include <string>

#include "speech/speech_status.h"
#include "speech/unit_index.h"

namespace velunia {

// kOk, or the status that names the damaged file: kIndexEmpty,
// kIndexUnreadable (fisier1.dat), kUnitPastSoundEnd (fisier2.dat).
SpeechStatus CheckVoice(const UnitIndex& index, std::uint64_t soundBytes);

} // namespace velunia
