#include "language/mo_file.h"

#include "base/file_io.h"
#include "language/test_utf8.h"

#include <gtest/gtest.h>

namespace velunia::language {
namespace {

TEST(MoFile, ReadsTranslationsAndPluralForms) {
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(VELUNIA_TESTDATA_DIR "/small.mo", bytes), FileStatus::kOk);
    std::vector<std::string> out;
    ASSERT_EQ(ReadMoTranslations(bytes, out), MoStatus::kOk);
    // The header entry is skipped; plural forms come one by one.
    const std::vector<std::string> expected = {U8(u8"%d fişier"), U8(u8"%d fişiere"),
                                               U8(u8"Deschide _fişierul")};
    EXPECT_EQ(out, expected);
}

TEST(MoFile, RejectsDamagedCatalogues) {
    std::string bytes;
    ASSERT_EQ(ReadWholeFile(VELUNIA_TESTDATA_DIR "/small.mo", bytes), FileStatus::kOk);
    std::vector<std::string> out;
    EXPECT_EQ(ReadMoTranslations(bytes.substr(0, 12), out), MoStatus::kTooShort);

    std::string badMagic = bytes;
    badMagic[0] = 'x';
    EXPECT_EQ(ReadMoTranslations(badMagic, out), MoStatus::kBadMagic);

    // A string table that claims more entries than the file holds.
    std::string hugeCount = bytes;
    hugeCount[8] = hugeCount[9] = hugeCount[10] = '\x7f';
    EXPECT_EQ(ReadMoTranslations(hugeCount, out), MoStatus::kBadTable);

    // A translation whose offset points past the end.
    std::string truncated = bytes.substr(0, bytes.size() - 20);
    EXPECT_EQ(ReadMoTranslations(truncated, out), MoStatus::kBadTable);
    EXPECT_EQ(MoStatusText(MoStatus::kBadTable), "tabelă de texte în afara fişierului");
}

} // namespace
} // namespace velunia::language
