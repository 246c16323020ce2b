// libFuzzer target: a voice made of any bytes (voice_fuzz_input.h), opened by
// the speech engine and spoken from, twice, and the junction list it wrote
// read back. Every step must end in a status, never in a crash, a hang, a
// read outside the index or an allocation the sound file cannot fill. Built
// and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "base/temp_dir.h"
#include "speech/fuzz/voice_fuzz_input.h"
#include "speech/index_key.h"
#include "speech/junction_list_file.h"
#include "speech/speech_engine.h"

namespace {

using namespace velunia;

// One folder for the process, removed when it ends: the voice and the
// utterance files both.
const ScopedTempDir& Folder() {
    static const ScopedTempDir folder("voice-fuzz");
    return folder;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void Speak(SpeechEngine& engine, const std::string& list) {
    if (engine.BuildUtteranceWave(list).ok()) {
        std::ifstream in(engine.JunctionListPath(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        static_cast<void>(ParseJunctionList(text));
    }
    std::uint32_t duration = 0;
    static_cast<void>(engine.WriteUtteranceWav(duration));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!Folder().ok()) return 0;
    const VoiceFuzzInput input = SplitVoiceFuzzInput(data, size);
    WriteBytes(Folder().File(kUnitIndexFileName), input.index);
    WriteBytes(Folder().File(kSoundFileName), input.sound);

    SpeechEngine engine;
    static_cast<void>(engine.Open(Folder().str(), Folder().str()));
    std::string list = input.list;
    if (input.flags & kVoiceFuzzSpeakIndex) {
        const UnitIndex& index = engine.index();
        for (int i = 1; i <= static_cast<int>(index.count()) && i <= 200; ++i)
            list += " " + IndexKeyName(index.Record(i).key);
    }
    // Twice: the second time the segments come from the engine's cache.
    Speak(engine, list);
    Speak(engine, list);
    engine.DeleteUtteranceFiles();
    return 0;
}
