/*
 * Checks that opening a voice through SpeechEngine reports which of its two files is damaged, with
 * a status and a message that names the file. It also calls CheckVoice directly on an empty index,
 * a sorted one and a sound size too small for it. Each damage row writes a fresh voice, confirms
 * that it opens, damages one file and opens it again.
 */
#include "speech/voice_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/damaged_file_test_support.h"
#include "base/temp_dir.h"
#include "speech/speech_engine.h"
#include "speech/test_voice.h"
#include "speech/voice_writer.h"

namespace velunia {
namespace {

using test::Damage;

// A voice of a few units, so that half of each file cuts through a unit.
std::vector<VoiceUnit> Units() {
    // Four records give a 128-byte index. Any cut changes the length that seeds its unscrambling,
    // which is why a truncated index is expected as unreadable rather than as short.
    return {test::MakeUnit("a-s", 2205, 1), test::MakeUnit("cc-a", 100, 2),
            test::MakeUnit("m-a", 800, 4), test::MakeUnit("x-yy", 4000, 3)};
}

TEST(VoiceCheck, ADamagedVoiceFileIsNamedWhenTheVoiceOpens) {
    struct Row {
        std::string_view file;
        Damage damage;
        SpeechStatus expected;
        bool unitsLeft; // "a-s", first in the sound file, still found
    };
    const Row rows[] = {
        {kUnitIndexFileName, Damage::kEmpty, SpeechStatus::kIndexEmpty, false},
        {kUnitIndexFileName, Damage::kTruncated, SpeechStatus::kIndexUnreadable, false},
        {kUnitIndexFileName, Damage::kRandom, SpeechStatus::kIndexUnreadable, false},
        {kSoundFileName, Damage::kEmpty, SpeechStatus::kUnitPastSoundEnd, true},
        {kSoundFileName, Damage::kTruncated, SpeechStatus::kUnitPastSoundEnd, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + test::DamageName(row.damage));
        ScopedTempDir folder("voicecheck");
        ASSERT_EQ(WriteVoiceFiles(folder.str(), Units()), VoiceWriteStatus::kOk);
        SpeechEngine engine;
        // The first open must succeed, so that the status of the second open comes from the damage
        // alone. Close comes before the file is altered.
        ASSERT_TRUE(engine.Open(folder.str(), folder.str()).ok());
        engine.Close();

        test::DamageFile(folder.File(row.file), row.damage);
        const SpeechResult opened = engine.Open(folder.str(), folder.str());
        EXPECT_EQ(opened.status, row.expected) << SpeechStatusName(opened.status);
        EXPECT_EQ(
            opened.message.rfind("Fi\xBAierul " + std::string(row.file) + " este deteriorat: ", 0),
            0u)
            << opened.message;
        EXPECT_LE(opened.message.size(), kSpeechMessageMax);
        // Damage to the sound file leaves the index readable, so "a-s" is still found even though
        // the voice is refused. Damage to the index loses it.
        EXPECT_EQ(engine.FindUnit("a-s") > 0, row.unitsLeft);
    }
}

TEST(VoiceCheck, KeysOutOfOrderAndUnitsPastTheEnd) {
    const UnitIndex sorted = test::IndexOfNames({"a-s", "b-e", "c-a"});
    EXPECT_EQ(CheckVoice(UnitIndex(), 1000), SpeechStatus::kIndexEmpty);
    // A sound size of 1u << 30 bytes covers the segments of these three units, so both passes
    // succeed.
    EXPECT_EQ(CheckVoice(sorted, 1u << 30), SpeechStatus::kOk);
    // With no sound bytes the key pass still succeeds, and the range pass then fails.
    EXPECT_EQ(CheckVoice(sorted, 0), SpeechStatus::kUnitPastSoundEnd);
}

} // namespace
} // namespace velunia
