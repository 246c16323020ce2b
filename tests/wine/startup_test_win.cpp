// Start-up as a user meets it: one instance, promotional mode, the program
// folder (named with any letters), and missing data files.
#include "tests/wine/program_driver_win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velunia::test {
namespace {

// ş and ţ with comma below, Greek omega and Cyrillic zhe: none of them has a
// Windows-1250 byte, so no narrow path names this folder.
constexpr wchar_t kOddFolderName[] = L" Pre\u0219uri \u021Bar\u0103 \u03A9\u0416";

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

TEST_F(Startup, StartsAndAnswersFromAFolderNamedWithAnyLetters) {
    ProgramFolder folder(FolderOptions{true, kOddFolderName, {}});
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.wideFile(L"veluniaV.exe"));
    HWND dialog = WaitForDialog(p.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr) << "the program did not start from its folder";
    Pause(1500); // the greeting is spoken; a start-up box would be up by now
    EXPECT_EQ(DialogsOf(p.pid).size(), 1u) << "a message box beside the main dialog";

    HWND question = ::GetDlgItem(dialog, 1012);
    ::PostMessageA(question, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageA(question, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pause(300);
    ::SendMessageA(question, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Cum tip\xE3resc un deviz?"));
    Click(dialog, 1016);
    Pause(1500);
    EXPECT_FALSE(ItemText(dialog, 1001).empty()) << "no answer";
    EXPECT_EQ(DialogsOf(p.pid).size(), 1u) << "a message box beside the main dialog";
    // The spoken answer was written into the program folder.
    EXPECT_TRUE(std::filesystem::exists(folder.wideFile(L"vorbeste.wav")));
    EXPECT_EQ(Close(p, dialog), 0);
}

TEST_F(Startup, PromoAcceptStartsAgainFromAFolderNamedWithAnyLetters) {
    ProgramFolder folder(FolderOptions{true, kOddFolderName, {}});
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.wideFile(L"veluniaV.exe"), L"/PROMO");
    HWND invitation = WaitForDialog(p.pid, IsInvitationDialog, kStartMs);
    ASSERT_NE(invitation, nullptr);
    Click(invitation, IDOK);
    EXPECT_EQ(WaitForExit(p, kExitMs), 0);

    // The copy it started found its folder: its main dialog opens, no box.
    HWND main = WaitForAnyMainDialog(kStartMs);
    ASSERT_NE(main, nullptr);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(main, &pid);
    Pause(1000);
    EXPECT_EQ(DialogsOf(pid).size(), 1u) << "a message box beside the main dialog";
    ::PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(Startup, MissingSpeechIndexIsToldAndTheProgramGoesOn) {
    ProgramFolder folder(FolderOptions{true, {}, {"fisier1.dat"}});
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"));
    HWND box = WaitForDialog(p.pid, IsMessageBox, kStartMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ItemText(box, 0xFFFF), "Eroare deschidere fisier index.");
    EXPECT_EQ(WindowText(box), "");
    EXPECT_EQ(::GetWindow(box, GW_OWNER), nullptr);
    Click(box, IDOK);

    HWND dialog = WaitForDialog(p.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr);
    // Told once: the greeting, with no speech files, passes in silence.
    Pause(1500);
    EXPECT_EQ(DialogsOf(p.pid).size(), 1u) << "another box beside the main dialog";
    EXPECT_EQ(Close(p, dialog), 0);
}

TEST_F(Startup, GreetingThatCannotBeWrittenIsTold) {
    ProgramFolder folder;
    ASSERT_TRUE(folder.ok());
    // The voice is whole, but the utterance's sound file cannot be written:
    // a folder stands where it goes.
    std::filesystem::create_directory(folder.file("vorbeste.wav"));
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"));
    HWND dialog = WaitForDialog(p.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr);
    HWND box = WaitForDialog(
        p.pid, [](HWND w) { return IsMessageBox(w) && ::GetWindow(w, GW_OWNER) == nullptr; }, 5000);
    ASSERT_NE(box, nullptr) << "the greeting's failure was not told";
    EXPECT_FALSE(ItemText(box, 0xFFFF).empty());
    EXPECT_EQ(WindowText(box), "");
    Click(box, IDOK);
    Pause(300);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("vorbeste.wav"))) << "nothing is played";
    EXPECT_EQ(Close(p, dialog), 0);
}

TEST_F(Startup, MissingQuestionFileIsNamedInFull) {
    ProgramFolder folder(FolderOptions{true, {}, {"intrebari.txt"}});
    ASSERT_TRUE(folder.ok());
    RunningProgram p = StartProgram(folder.file("veluniaV.exe"));
    HWND box = WaitForDialog(p.pid, IsMessageBox, kStartMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ItemText(box, 0xFFFF), "Eroare deschidere fisier " + folder.file("intrebari.txt"));
    EXPECT_EQ(WindowText(box), "");
    Click(box, IDOK);
    HWND dialog = WaitForDialog(p.pid, IsMainDialog, kStartMs);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Close(p, dialog), 0);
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
    HWND main = WaitForAnyMainDialog(kStartMs);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(CountProgramProcesses(), 1);
    ::PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
}

} // namespace
} // namespace velunia::test
