/*
 * Helpers that run veluniaV.exe as a separate process and drive it only through the Win32 API. A
 * ProgramFolder copies the built program folder into a new temporary folder and deletes it when
 * destroyed. StartProgram launches the exe from that folder, and the wait functions poll visible
 * top-level #32770 windows, telling the dialogs apart by which control ids they hold. Texts are
 * read with WM_GETTEXT and buttons pressed with posted BM_CLICK, so a test never blocks on the
 * program. EndAllPrograms ends every process of that name, and the fixtures call it before their
 * folders are removed.
 */
#include "tests/wine/program_driver_win.h"

#include <tlhelp32.h>

#include "context/context_data.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace velunia::test {

namespace {

// Where the build put the program folder: the test script passes it.
std::string BuiltProgramFolder() {
    // An unset VELUNIA_APP_DIR gives ".\", while a set but empty one stays empty.
    const char* dir = std::getenv("VELUNIA_APP_DIR");
    std::string s = dir ? dir : ".";
    if (!s.empty() && s.back() != '\\') s += '\\';
    return s;
}

bool HasItem(HWND dialog, int id) { return ::GetDlgItem(dialog, id) != nullptr; }

} // namespace

ProgramFolder::ProgramFolder(bool withSabcuv) : ProgramFolder(FolderOptions{withSabcuv, {}, {}}) {}

ProgramFolder::ProgramFolder(const FolderOptions& options) {
    namespace fs = std::filesystem;
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    static int counter = 0;
    // Folder name: the temp path, then velunia_test_, this process id, a per-process count and the
    // suffix. For process 1234's second folder with no suffix, that is velunia_test_1234_2\.
    widePath_ = std::wstring(temp) + L"velunia_test_" + std::to_wstring(::GetCurrentProcessId()) +
                L"_" + std::to_wstring(++counter) + options.nameSuffix + L"\\";
    // The narrow path_ is converted from the wide name in the ANSI code page. Letters without a
    // byte there come out wrong, which is why widePath() exists for such names.
    char narrow[MAX_PATH * 2] = {};
    ::WideCharToMultiByte(CP_ACP, 0, widePath_.c_str(), -1, narrow, sizeof(narrow), nullptr,
                          nullptr);
    path_ = narrow;
    const fs::path folder(widePath_);
    std::error_code ec;
    // Anything left from an earlier folder of the same name is removed first.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    // A copy of the program folder as the build made it, data and all.
    for (const auto& entry : fs::directory_iterator(BuiltProgramFolder(), ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (!options.withSabcuv && name == kSemanticDictionaryFileName) continue;
        if (std::find(options.leaveOut.begin(), options.leaveOut.end(), name) !=
            options.leaveOut.end())
            continue;
        fs::copy_file(entry.path(), folder / entry.path().filename(), ec);
        // The first failed copy stops the loop and leaves ec set, so ok_ becomes false; ok_ also
        // needs the exe itself to be present.
        if (ec) break;
    }
    ok_ = !ec && fs::exists(folder / L"veluniaV.exe");
}

ProgramFolder::~ProgramFolder() {
    std::error_code ec;
    // Errors are ignored, so a file still held open leaves the folder behind instead of failing.
    std::filesystem::remove_all(std::filesystem::path(widePath_), ec);
}

namespace {

// The one way a test starts the program: wide, so that any folder name works.
RunningProgram Start(const std::wstring& exe, const std::wstring& arguments, std::wstring dir) {
    // The exe is quoted so a path with spaces stays one argument. CreateProcessW may write into
    // its command line, which is why a non-const buffer is passed.
    std::wstring line = L"\"" + exe + L"\"";
    if (!arguments.empty()) line += L" " + arguments;
    // By default the program runs in its own folder, so relative names resolve against the copied
    // data.
    if (dir.empty()) dir = std::filesystem::path(exe).parent_path().wstring();
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // A failed start returns pid 0 and an empty process handle, which WaitForExit reports as -1.
    RunningProgram p;
    if (::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(),
                         &si, &pi)) {
        UniqueHandle thread(pi.hThread); // not needed: closed at once
        p.process.reset(pi.hProcess);
        p.pid = pi.dwProcessId;
    }
    return p;
}

// A narrow (ANSI code page) text as the wide calls take it.
std::wstring Widen(const std::string& text) {
    if (text.empty()) return {};
    // The first call only measures and the second fills a string of that size. Empty text returns
    // early because MultiByteToWideChar refuses a zero length.
    const int n =
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                              n);
    return wide;
}

} // namespace

RunningProgram StartProgram(const std::string& exe, const std::string& arguments,
                            const std::string& currentDir) {
    return Start(Widen(exe), Widen(arguments), Widen(currentDir));
}

RunningProgram StartProgram(const std::wstring& exe, const std::wstring& arguments) {
    return Start(exe, arguments, L"");
}

HWND WaitForAnyMainDialog(DWORD ms) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        // Searches the top-level dialogs of every process. The deadline is checked after a whole
        // pass, so an ms of 0 still gives one pass, and the unsigned difference stays right when
        // the tick count wraps.
        for (HWND w = ::FindWindowA("#32770", nullptr); w;
             w = ::FindWindowExA(nullptr, w, "#32770", nullptr))
            if (::IsWindowVisible(w) && IsMainDialog(w)) return w;
        if (::GetTickCount() - start >= ms) return nullptr;
        Pause(100);
    }
}

long WaitForExit(const RunningProgram& program, DWORD ms) {
    if (!program.process) return -1;
    // A timeout and a missing process both give -1. An exit code of 0xFFFFFFFF reads as -1 too,
    // since long is 32 bits on Windows.
    if (::WaitForSingleObject(program.process.get(), ms) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(program.process.get(), &code);
    return static_cast<long>(code);
}

namespace {
struct DialogSearch {
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND w, LPARAM lp) {
    auto* s = reinterpret_cast<DialogSearch*>(lp);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(w, &owner);
    char cls[32] = {};
    ::GetClassNameA(w, cls, sizeof(cls));
    if (owner == s->pid && ::IsWindowVisible(w) && std::string(cls) == "#32770")
        s->found.push_back(w);
    return TRUE;
}
} // namespace

std::vector<HWND> DialogsOf(DWORD pid) {
    DialogSearch search{pid, {}};
    ::EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForDialog(DWORD pid, const std::function<bool(HWND)>& match, DWORD ms) {
    DWORD start = ::GetTickCount();
    do {
        for (HWND w : DialogsOf(pid))
            if (match(w)) return w;
        ::Sleep(50);
    } while (::GetTickCount() - start < ms);
    return nullptr;
}

bool IsMainDialog(HWND dialog) { return HasItem(dialog, 1012); }
bool IsInvitationDialog(HWND dialog) { return HasItem(dialog, 1018) && !HasItem(dialog, 1012); }
bool IsMessageBox(HWND dialog) { return HasItem(dialog, 0xFFFF); }

std::string WindowText(HWND window) {
    // GetWindowText does not read another process's controls: ask them.
    char buf[4096] = {};
    ::SendMessageA(window, WM_GETTEXT, sizeof(buf), reinterpret_cast<LPARAM>(buf));
    return buf;
}

std::string ItemText(HWND dialog, int id) { return WindowText(::GetDlgItem(dialog, id)); }

// Posted, so a modal box that the button opens cannot block the test thread.
void Click(HWND dialog, int id) { ::PostMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void Pause(DWORD ms) { ::Sleep(ms); }

namespace {
template <typename F> void ForEachProgramProcess(F f) {
    UniqueFile snap(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snap) return;
    PROCESSENTRY32 e{};
    e.dwSize = sizeof(e);
    // The name comparison ignores case and matches every veluniaV.exe on the machine, not only the
    // copies this test started.
    for (BOOL more = ::Process32First(snap.get(), &e); more; more = ::Process32Next(snap.get(), &e))
        if (::lstrcmpiA(e.szExeFile, "veluniaV.exe") == 0) f(e.th32ProcessID);
}
} // namespace

int CountProgramProcesses() {
    int n = 0;
    ForEachProgramProcess([&](DWORD) { ++n; });
    return n;
}

void EndAllPrograms() {
    ForEachProgramProcess([](DWORD pid) {
        // Each process is terminated with code 1 and waited for up to 5 s before the next one is
        // handled.
        UniqueHandle h(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid));
        if (h) {
            ::TerminateProcess(h.get(), 1);
            ::WaitForSingleObject(h.get(), 5000);
        }
    });
}

} // namespace velunia::test
