/*
 * Checks CheckVocFile and VocFileDamageMessage against files made by VocCreate and then damaged in
 * three ways, and against a path with no file. Each row gets a fresh file and confirms it is whole
 * before damaging it. It then expects the listed check and a message that names the file.
 */
#include "vocab/voc_file_check.h"

#include <gtest/gtest.h>

#include "base/damaged_file_test_support.h"
#include "base/temp_dir.h"
#include "vocab/voc_file.h"

namespace velunia {
namespace {

using test::Damage;

TEST(VocFileCheck, TellsADamagedFileFromAWholeOne) {
    struct Row {
        Damage damage;
        VocFileCheck expected;
    };
    // 8 records, N 7: half the file keeps 4 records, fewer than N.
    const Row rows[] = {
        {Damage::kEmpty, VocFileCheck::kBadHeader},
        {Damage::kTruncated, VocFileCheck::kShorterThanN},
        {Damage::kRandom, VocFileCheck::kBadHeader},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(test::DamageName(row.damage));
        // A fresh directory per row keeps one row's damaged file from affecting the next.
        ScopedTempDir dir("vocheck");
        ASSERT_EQ(VocCreate("x.voc", dir.str(), 8), VocFileStatus::kOk);
        const std::string path = dir.File("x.voc");
        // Confirming kWhole first shows that the later result comes from the damage, not from
        // VocCreate.
        ASSERT_EQ(CheckVocFile(path), VocFileCheck::kWhole);
        test::DamageFile(path, row.damage);
        const VocFileCheck check = CheckVocFile(path);
        // Noise may also give a huge N; either way the file is not whole.
        if (row.damage == Damage::kRandom && check == VocFileCheck::kShorterThanN) continue;
        EXPECT_EQ(check, row.expected) << VocFileCheckName(check);
        // Each damaged result must give a message containing the file's name; kWhole or kMissing
        // would give an empty one and fail here.
        EXPECT_NE(VocFileDamageMessage("x.voc", check).find("x.voc este deteriorat"),
                  std::string::npos);
    }
}

TEST(VocFileCheck, AMissingFileIsLeftToItsLoader) {
    ScopedTempDir dir("vocheck");
    // absent.voc is never created, so is_regular_file is false.
    EXPECT_EQ(CheckVocFile(dir.File("absent.voc")), VocFileCheck::kMissing);
    EXPECT_EQ(VocFileDamageMessage("absent.voc", VocFileCheck::kMissing), "");
}

} // namespace
} // namespace velunia
