// Writes small voices for the voice fuzz target to start from, made by the
// voice writer: with the index as stored and as plain records, with lists
// that name units, miss one, or say one twice.
#include <cstdio>
#include <string>
#include <vector>

#include "base/seed_file.h"
#include "speech/fuzz/voice_fuzz_input.h"
#include "speech/unit_scramble.h"
#include "speech/voice_writer.h"

using namespace velunia;

namespace {

VoiceUnit Unit(const std::string& name, std::size_t samples) {
    VoiceUnit unit{name, {}};
    for (std::size_t i = 0; i < samples; ++i)
        unit.samples.push_back(static_cast<std::int16_t>(i * 977 % 4001 - 2000));
    return unit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_voice_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<VoiceUnit> units = {Unit("a", 40), Unit("ca", 7), Unit("_sa", 0),
                                          Unit("mare-", 120)};
    VoiceFileBytes voice;
    if (MakeVoiceFiles(units, voice) != VoiceWriteStatus::kOk) {
        std::fprintf(stderr, "make_voice_seeds: the voice could not be made\n");
        return 1;
    }
    std::vector<std::uint8_t> plain = voice.index;
    UnitScramble(plain.data(), plain.size(), static_cast<std::uint32_t>(plain.size()));

    const bool ok =
        WriteSeed(dir + "/stored",
                  JoinVoiceFuzzInput(0, voice.index, "a ca  mare-", voice.sound)) &&
        WriteSeed(dir + "/plain",
                  JoinVoiceFuzzInput(kVoiceFuzzPlainIndex, plain, "ca a ca _sa", voice.sound)) &&
        WriteSeed(dir + "/missing",
                  JoinVoiceFuzzInput(kVoiceFuzzPlainIndex, plain, "a nu", voice.sound)) &&
        WriteSeed(dir + "/all", JoinVoiceFuzzInput(kVoiceFuzzPlainIndex | kVoiceFuzzSpeakIndex,
                                                   plain, "", voice.sound)) &&
        WriteSeed(dir + "/silent", JoinVoiceFuzzInput(0, voice.index, "   ", voice.sound));
    return ok ? 0 : 1;
}
