/*
 * Checks each start-up rule with Google Test, most often through a table of cases walked in a
 * loop. Each failing expectation prints its own case.
 */
#include "app/startup_rules.h"

#include <gtest/gtest.h>

namespace velunia {
namespace {

// A leading blank fails because IsPromoArgument does not trim, while "/PROMOTIE" passes as a
// prefix match.
TEST(StartupRules, PromoSwitchIsCaseSensitivePrefix) {
    struct Case {
        const char* argument;
        bool promo;
    } cases[] = {
        {"/PROMO", true}, {"/PROMOTIE", true}, {"/promo", false}, {"/Promo", false},
        {"", false},      {"PROMO", false},    {"/PROM", false},  {" /PROMO", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPromoArgument(c.argument), c.promo) << c.argument;
}

// A quoted program path with blanks in it counts as one token, several blanks before the argument
// are skipped, and the 24-digit case shows the cut to 20.
TEST(StartupRules, FirstArgumentOfCommandLine) {
    struct Case {
        const char* line;
        const char* argument;
    } cases[] = {
        {"veluniaV.exe /PROMO", "/PROMO"},
        {"\"C:\\Program Files\\V\\veluniaV.exe\" /PROMO x", "/PROMO"},
        {"veluniaV.exe", ""},
        {"veluniaV.exe    /promo", "/promo"},
        {"a.exe 123456789012345678901234", "12345678901234567890"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstCommandArgument(c.line), c.argument) << c.line;
}

// Trailing blanks are trimmed before the split, a bare name gives an empty folder, and a dot
// inside a directory is never taken for the extension.
TEST(StartupRules, ProgramDirectoryIsDriveAndDirectory) {
    EXPECT_EQ(ProgramDirectory("Z:\\home\\u\\app\\veluniaV.exe"), "Z:\\home\\u\\app\\");
    EXPECT_EQ(ProgramDirectory("C:\\veluniaV.exe   "), "C:\\");
    EXPECT_EQ(ProgramDirectory("veluniaV.exe"), "");
    PathPieces p = SplitPath("C:\\a.b\\prog.tar.exe");
    EXPECT_EQ(p.drive, "C:");
    EXPECT_EQ(p.directory, "\\a.b\\");
    EXPECT_EQ(p.name, "prog.tar");
    EXPECT_EQ(p.extension, ".exe");
}

TEST(StartupRules, RunCommandIsTrimmedAndBounded) {
    std::string out;
    EXPECT_EQ(BuildRunCommand("veluniaV.exe   ", out), 0);
    // The length-13 constructor keeps the terminator in the expected string, which shows that it
    // belongs to the result.
    EXPECT_EQ(out, std::string("veluniaV.exe\0", 13));
    EXPECT_EQ(BuildRunCommand(std::string(511, 'x'), out), 0);
    EXPECT_EQ(out.size(), 512u);
    EXPECT_EQ(BuildRunCommand(std::string(512, 'x'), out), kRunCommandTooLong);
    // Blanks are trimmed before the length check, so 515 raw characters still fit when 511 remain.
    EXPECT_EQ(BuildRunCommand(std::string(511, 'x') + "    ", out), 0);
}

TEST(StartupRules, DiacriticButtonShiftInvertsCapsLock) {
    struct Case {
        int button;
        bool shift, caps;
        char letter;
    } cases[] = {
        {0, false, false, '\xE3'}, {0, true, false, '\xC3'},  {0, false, true, '\xC3'},
        {0, true, true, '\xE3'},   {1, false, false, '\xE2'}, {1, true, false, '\xC2'},
        {2, false, true, '\xCE'},  {3, false, false, '\xBA'}, {3, true, false, '\xAA'},
        {4, false, false, '\xFE'}, {4, false, true, '\xDE'},  {5, false, false, '\0'},
        {-1, true, false, '\0'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiacriticLetter(c.button, c.shift, c.caps), c.letter)
            << c.button << c.shift << c.caps;
}

TEST(StartupRules, ConfirmationCoversMiddleOfQuestionBox) {
    Placement p = ConfirmationPlacement(100, 400, 600, 480);
    EXPECT_EQ(p.x, 110);
    // The y value is the box's top plus half its height of 80, minus 30.
    EXPECT_EQ(p.y, 400 + 40 - 30);
    EXPECT_EQ(p.width, 465);
    EXPECT_EQ(p.height, 77);
    // A very narrow box: no negative width.
    EXPECT_EQ(ConfirmationPlacement(0, 0, 20, 10).width, 0);
}

} // namespace
} // namespace velunia
