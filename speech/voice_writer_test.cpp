/*
 * Tests MakeVoiceFiles by unscrambling its output by hand. The index, unscrambled with its length
 * as seed, must load in key order, and each segment, unscrambled with its own size as seed, must
 * give back the unit's samples. It also checks the refusals, and that WriteVoiceFiles writes both
 * files and reports a missing folder.
 */
#include "speech/voice_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/temp_dir.h"
#include "base/test_files.h"
#include "speech/index_key.h"
#include "speech/test_voice.h"
#include "speech/unit_index.h"
#include "speech/unit_scramble.h"

namespace velunia {
namespace {

using test::MakeUnit;

TEST(MakeVoiceFiles, SortedIndexAndSegmentsScrambledByThemselves) {
    const std::vector<VoiceUnit> units = {MakeUnit("s-aa", 5, 1), MakeUnit("cc-a", 3, 2),
                                          MakeUnit("a-s", 4, 3)};
    VoiceFileBytes files;
    ASSERT_EQ(MakeVoiceFiles(units, files), VoiceWriteStatus::kOk);
    // Three records of 32 bytes make 96 index bytes, and 5 + 3 + 4 samples of two bytes each make
    // 24 sound bytes.
    ASSERT_EQ(files.index.size(), 96u);
    ASSERT_EQ(files.sound.size(), 24u);

    std::vector<std::uint8_t> index = files.index;
    UnitScramble(index.data(), index.size(), 96);
    UnitIndex loaded;
    loaded.Assign(index);
    // Key order: "a-s" < "cc-a" < "s-aa".
    EXPECT_EQ(loaded.Find("a-s"), 1);
    EXPECT_EQ(loaded.Find("cc-a"), 2);
    EXPECT_EQ(loaded.Find("s-aa"), 3);

    for (const VoiceUnit& unit : units) {
        const UnitRecord r = loaded.Record(loaded.Find(unit.name));
        ASSERT_EQ(r.size, unit.samples.size() * 2);
        // Each segment is cut out by its record and unscrambled by itself, which only gives back
        // the samples if it was scrambled apart from its neighbours.
        std::vector<std::uint8_t> segment(files.sound.begin() + r.offset,
                                          files.sound.begin() + r.offset + r.size);
        UnitScramble(segment.data(), segment.size(), r.size);
        for (std::size_t i = 0; i < unit.samples.size(); ++i) {
            const auto expected = static_cast<std::uint16_t>(unit.samples[i]);
            // Joining the low byte and then the high byte gives the sample as an unsigned 16-bit
            // value; for example, -1 comes back as 0xFFFF.
            EXPECT_EQ(segment[2 * i] | segment[2 * i + 1] << 8, expected) << unit.name << i;
        }
    }
}

TEST(MakeVoiceFiles, RefusesWhatTheIndexCannotHold) {
    VoiceFileBytes files;
    EXPECT_EQ(MakeVoiceFiles({MakeUnit("", 1, 1)}, files), VoiceWriteStatus::kBadName);
    // Thirteen characters, one more than kUnitNameMax.
    EXPECT_EQ(MakeVoiceFiles({MakeUnit("abcdefghijklm", 1, 1)}, files), VoiceWriteStatus::kBadName);
    EXPECT_EQ(MakeVoiceFiles({MakeUnit("a b", 1, 1)}, files), VoiceWriteStatus::kBadName);
    EXPECT_EQ(MakeVoiceFiles({MakeUnit("a", 1, 1), MakeUnit("a", 2, 2)}, files),
              VoiceWriteStatus::kDuplicateName);
    std::vector<VoiceUnit> many;
    for (int i = 0; i < 5001; ++i)
        many.push_back({"u" + std::to_string(i), {}});
    EXPECT_EQ(MakeVoiceFiles(many, files), VoiceWriteStatus::kTooManyUnits);
    many.pop_back();
    // Exactly 5000 units with no samples are accepted and yield an empty sound file.
    EXPECT_EQ(MakeVoiceFiles(many, files), VoiceWriteStatus::kOk);
    EXPECT_TRUE(files.sound.empty());
}

TEST(WriteVoiceFiles, WritesBothFilesAndReportsAMissingFolder) {
    ScopedTempDir folder("speech");
    ASSERT_EQ(WriteVoiceFiles(folder.str(), {MakeUnit("la", 10, 1)}), VoiceWriteStatus::kOk);
    EXPECT_EQ(test::FileBytes(folder.File("fisier1.dat")).size(), 32u);
    // One unit of 10 samples gives a 32-byte index and 20 sound bytes.
    EXPECT_EQ(test::FileBytes(folder.File("fisier2.dat")).size(), 20u);
    EXPECT_FALSE(std::filesystem::exists(folder.File("fisier1.dat.tmp")));
    EXPECT_EQ(WriteVoiceFiles(folder.File("missing"), {MakeUnit("la", 10, 1)}),
              VoiceWriteStatus::kCreateFailed);
}

} // namespace
} // namespace velunia
