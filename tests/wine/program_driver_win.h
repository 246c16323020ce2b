// Drives veluniaV.exe from a test process, as another program would: a fresh
// program folder, starting and ending the program, finding its windows and
// pressing their buttons.
#pragma once

#include "win/win_handle.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace velunia::test {

// A new folder holding a copy of the built program folder (without sabcuv.dat
// when told so), removed with everything in it at the end.
class ProgramFolder {
  public:
    explicit ProgramFolder(bool withSabcuv = true);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& path() const { return path_; } // ends in a backslash
    std::string file(const char* name) const { return path_ + name; }
    bool ok() const { return ok_; }

  private:
    std::string path_;
    bool ok_ = false;
};

// A started copy of the program.
struct RunningProgram {
    UniqueHandle process;
    DWORD pid = 0;
};

// Starts `exe` with `arguments`, in the current directory `currentDir` (the
// exe's own folder when empty).
RunningProgram StartProgram(const std::string& exe, const std::string& arguments = "",
                            const std::string& currentDir = "");

// Waits until the process ends; its exit code, or -1 after `ms`.
long WaitForExit(const RunningProgram& program, DWORD ms);

// The first visible top-level dialog of process `pid` that `match` accepts,
// waiting up to `ms`; nullptr when none comes.
HWND WaitForDialog(DWORD pid, const std::function<bool(HWND)>& match, DWORD ms);
// All visible top-level dialogs of process `pid`.
std::vector<HWND> DialogsOf(DWORD pid);

// The main dialog has the question box 1012; the invitation has the avatar
// 1018 and no question box; a message box has the static 0xFFFF.
bool IsMainDialog(HWND dialog);
bool IsInvitationDialog(HWND dialog);
bool IsMessageBox(HWND dialog);

std::string WindowText(HWND window);
std::string ItemText(HWND dialog, int id);
// Presses a button without waiting for what it opens.
void Click(HWND dialog, int id);
// Lets the other process work for `ms`.
void Pause(DWORD ms);

// How many processes named veluniaV.exe run now.
int CountProgramProcesses();
// Ends every veluniaV.exe still running (clean-up after a failed test).
void EndAllPrograms();

} // namespace velunia::test
