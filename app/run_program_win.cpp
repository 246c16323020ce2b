/*
 * Starts another program with CreateProcess, either from a narrow command line that
 * BuildRunCommand trims and bounds or from a wide path of a program file in a folder. Both routes
 * hand the returned handles to WaitAsTold, which owns them, lets the thread handle go at once and
 * waits on the process only when waitFlag is null or non-zero. The result is 0,
 * kRunCommandTooLong, or the GetLastError code of a failed start.
 */
#include "app/run_program_win.h"

#include "app/program_folder.h"
#include "app/startup_rules.h"
#include "win/win_handle.h"

#include <string>

namespace velunia {

namespace {

// Closes the started program's handles, after its end when told to wait.
int WaitAsTold(const PROCESS_INFORMATION& pi, const int* waitFlag) {
    UniqueHandle process(pi.hProcess);
    UniqueHandle thread(pi.hThread);
    // The thread handle is never needed, so it is released before any wait; only the process
    // handle is waited on.
    thread.reset();
    if (waitFlag == nullptr || *waitFlag != 0) ::WaitForSingleObject(process.get(), INFINITE);
    return 0;
}

} // namespace

int RunProgram(std::string_view command, const int* waitFlag) {
    std::string line;
    // Any non-zero result from BuildRunCommand becomes kRunCommandTooLong, so a command of 512 or
    // more trimmed characters never reaches CreateProcessA.
    if (BuildRunCommand(command, line) != 0) return kRunCommandTooLong;
    STARTUPINFOA si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // CreateProcessA may write into its command-line buffer, so it gets the string's writable
    // data; with no application name, the line's first token names the program.
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                          &pi))
        return static_cast<int>(::GetLastError());
    return WaitAsTold(pi, waitFlag);
}

int RunProgramFile(const std::wstring& folder, std::wstring_view name, const int* waitFlag) {
    std::wstring line = QuotedProgramPath(folder, name);
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                          &pi))
        return static_cast<int>(::GetLastError());
    return WaitAsTold(pi, waitFlag);
}

} // namespace velunia
