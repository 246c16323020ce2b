#include "app/program_folder.h"

#include <gtest/gtest.h>

namespace velunia {
namespace {

// ş and ţ with comma below (U+0219, U+021B), Greek omega and Cyrillic zhe:
// none of them has a Windows-1250 byte.
const std::wstring kOddFolder = L"Z:\\Date\\Pre\u0219uri \u021Bar\u0103 \u03A9\u0416\\";

TEST(ProgramFolder, IsEverythingUpToTheLastSeparator) {
    struct Case {
        std::wstring path, folder;
    };
    const Case cases[] = {
        {L"Z:\\home\\u\\app\\veluniaV.exe", L"Z:\\home\\u\\app\\"},
        {kOddFolder + L"veluniaV.exe", kOddFolder},
        {L"C:\\veluniaV.exe", L"C:\\"},
        {L"C:/mixed\\sep/veluniaV.exe", L"C:/mixed\\sep/"},
        {L"\\\\server\\share\\veluniaV.exe", L"\\\\server\\share\\"},
        {L"C:veluniaV.exe", L"C:"},
        {L"veluniaV.exe", L""},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideProgramFolder(c.path), c.folder);
}

TEST(ProgramFolder, CommandLineQuotesTheWholePath) {
    EXPECT_EQ(QuotedProgramPath(kOddFolder, L"veluniaV.exe"),
              L"\"" + kOddFolder + L"veluniaV.exe\"");
    EXPECT_EQ(QuotedProgramPath(L"", L"veluniaV.exe"), L"\"veluniaV.exe\"");
}

} // namespace
} // namespace velunia
