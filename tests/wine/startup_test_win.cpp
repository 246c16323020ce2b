// Start-up as a user meets it: one instance, promotional mode, the program
// folder, and a missing data file.
#include "tests/wine/program_driver_win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velunia::test {
namespace {

constexpr DWORD kStartMs = 20000; // a cold Wine start can be slow
constexpr DWORD kExitMs = 10000;

class Startup : public ::testing::Test {
  protected:
    void TearDown() override { EndAllPrograms(); }

    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    // Closes the main dialog as "Iesire" does and waits for the end.
    static long Close(const RunningProgram& p, HWND dialog) {
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return WaitForExit(p, kExitMs);
    }
};

TEST_F(Startup, SecondInstanceExitsAtOnceAndLeavesScratchFilesAlone) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    RunningProgram first = StartProgram(folder.file("veluniaV.exe"));
    HWND dialog = WaitForDialog(first.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr);
    // The first instance's speech output.
    Touch(folder.file("offjonct.txt"));
    Touch(folder.file("vorbeste.wav"));

    RunningProgram second = StartProgram(folder.file("veluniaV.exe"));
    EXPECT_EQ(WaitForExit(second, kExitMs), 0);
    EXPECT_TRUE(DialogsOf(second.pid).empty());
    EXPECT_TRUE(Exists(folder.file("offjonct.txt")));
    EXPECT_TRUE(Exists(folder.file("vorbeste.wav")));
    EXPECT_TRUE(::IsWindow(dialog));

    // The first one's own end deletes them.
    EXPECT_EQ(Close(first, dialog), 0);
    EXPECT_FALSE(Exists(folder.file("offjonct.txt")));
    EXPECT_FALSE(Exists(folder.file("vorbeste.wav")));
}

TEST_F(Startup, FindsItsFilesFromAnotherCurrentDirectory) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"), "", temp);
    HWND dialog = WaitForDialog(p.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr) << "sabcuv.dat was not found in the program folder";
    EXPECT_EQ(Close(p, dialog), 0);
}

TEST_F(Startup, MissingSabcuvGivesOneErrorBoxAndNoDialog) {
    ProgramFolder folder(/*withSabcuv=*/false);
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"));
    HWND box = WaitForDialog(p.pid, IsMessageBox, kStartMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ItemText(box, 0xFFFF), "Eroare deschidere SabCuv.dat");
    EXPECT_EQ(WindowText(box), "");
    EXPECT_EQ(DialogsOf(p.pid).size(), 1u);
    Click(box, IDOK);
    EXPECT_EQ(WaitForExit(p, kExitMs), 0);
}

TEST_F(Startup, LowerCasePromoIsNormalMode) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"), "/promo");
    HWND dialog = WaitForDialog(p.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Close(p, dialog), 0);
}

TEST_F(Startup, PromoNuEndsWithoutSecondProcess) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"), "/PROMO");
    HWND invitation = WaitForDialog(p.pid, IsInvitationDialog, kStartMs);
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(DialogsOf(p.pid).size(), 1u);
    Click(invitation, IDCANCEL);
    EXPECT_EQ(WaitForExit(p, kExitMs), 0);
    Pause(1000);
    EXPECT_EQ(CountProgramProcesses(), 0);
}

TEST_F(Startup, PromoAcceptStartsTheProgramAgain) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"), "/PROMO");
    HWND invitation = WaitForDialog(p.pid, IsInvitationDialog, kStartMs);
    ASSERT_NE(invitation, nullptr);
    Click(invitation, IDOK);
    // This process ends without waiting for the one it started.
    EXPECT_EQ(WaitForExit(p, kExitMs), 0);

    // The new one runs in normal mode: find its main dialog.
    HWND main = nullptr;
    DWORD start = ::GetTickCount();
    while (!main && ::GetTickCount() - start < kStartMs) {
        HWND w = ::FindWindowA("#32770", nullptr);
        for (; w; w = ::FindWindowExA(nullptr, w, "#32770", nullptr))
            if (::IsWindowVisible(w) && IsMainDialog(w)) main = w;
        if (!main) Pause(100);
    }
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(CountProgramProcesses(), 1);
    ::PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
}

} // namespace
} // namespace velunia::test
