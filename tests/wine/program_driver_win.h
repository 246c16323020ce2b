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

// How long a test waits for the program: a cold Wine start can be slow.
constexpr DWORD kStartMs = 20000;
constexpr DWORD kExitMs = 10000;

// How a test's program folder differs from the built one.
struct FolderOptions {
    bool withSabcuv = true;
    std::wstring nameSuffix;           // added to the folder's name, any letters
    std::vector<std::string> leaveOut; // file names not copied
};

// A new folder holding a copy of the built program folder (without sabcuv.dat
// when told so), removed with everything in it at the end.
class ProgramFolder {
  public:
    explicit ProgramFolder(bool withSabcuv = true);
    explicit ProgramFolder(const FolderOptions& options);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& path() const { return path_; } // ends in a backslash
    std::string file(const char* name) const { return path_ + name; }
    bool ok() const { return ok_; }
    // The folder as Windows names it; path() is only right when every letter
    // of the name has a byte in the system's code page.
    const std::wstring& widePath() const { return widePath_; }
    std::wstring wideFile(const wchar_t* name) const { return widePath_ + name; }

  private:
    std::wstring widePath_;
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

// Starts `exe` (a wide path: any letters) with `arguments`, in its own folder.
RunningProgram StartProgram(const std::wstring& exe, const std::wstring& arguments = L"");

// Waits until the process ends; its exit code, or -1 after `ms`.
long WaitForExit(const RunningProgram& program, DWORD ms);

// The first visible top-level dialog of process `pid` that `match` accepts,
// waiting up to `ms`; nullptr when none comes.
HWND WaitForDialog(DWORD pid, const std::function<bool(HWND)>& match, DWORD ms);
// The first visible main dialog of any process, waiting up to `ms` (for a
// program that another one started); nullptr when none comes.
HWND WaitForAnyMainDialog(DWORD ms);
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
