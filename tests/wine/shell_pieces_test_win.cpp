// Win32 pieces of the shell tested in process.
#include "app/run_program_win.h"
#include "app/startup_rules.h"
#include "controls/register_class_win.h"

#include <gtest/gtest.h>

#include <string>

namespace velunia {
namespace {

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return ::DefWindowProcA(h, m, w, l);
}

TEST(ShellPieces, ClassRegistrationReportsFailureInItsOwnWords) {
    HINSTANCE inst = ::GetModuleHandleA(nullptr);
    EXPECT_EQ(RegisterControlClass(inst, "VeluniaTestClass", PlainProc), "");
    // A second registration of the same name is refused by Windows.
    EXPECT_EQ(RegisterControlClass(inst, "VeluniaTestClass", PlainProc),
              "Eroare inregistrare clasa: <VeluniaTestClass>.");
}

TEST(ShellPieces, RunProgramStartsWaitsAndRefuses) {
    const int wait = 1;
    EXPECT_EQ(RunProgram("cmd.exe /c exit 0", &wait), 0);
    EXPECT_EQ(RunProgram(std::string(512, 'x'), &wait), kRunCommandTooLong);
    // A program that does not exist: the system's error code.
    EXPECT_EQ(RunProgram("no_such_program_velunia.exe", &wait), ERROR_FILE_NOT_FOUND);
}

} // namespace
} // namespace velunia
