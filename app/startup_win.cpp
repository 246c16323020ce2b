// The program's entry: fixes the working folder, loads the data in a fixed
// order, and runs one modal dialog for the rest of the program's life.
#include "app/app_state_win.h"
#include "app/invitation_dialog_win.h"
#include "app/main_dialog_win.h"
#include "app/message_box_sink_win.h"
#include "app/message_boxes_win.h"
#include "app/program_folder.h"
#include "app/run_program_win.h"
#include "app/startup_rules.h"
#include "context/context_data.h"
#include "controls/edit_tek_win.h"
#include "controls/list_tek_win.h"
#include "hostdata/client_number.h"
#include "knowledge/question_knowledge.h"
#include "server/server_link_win.h"
#include "speech/avatar_win.h"
#include "speech/speech.h"
#include "text/fixed_field.h"

#include <string>

namespace velunia {

// Lives as long as the process; never destroyed (see app_state_win.h).
AppState& App() {
    static AppState* state = new AppState;
    return *state;
}

namespace {

constexpr char kMutexName[] = "veluniaV_Mutex";

// Wide calls: a folder whose name holds letters outside Windows-1250 has no
// narrow path that opens it.
void EnterProgramFolder() {
    std::wstring path(32768, L'\0'); // the longest path Windows knows
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size() - 1));
    path.resize(length);
    App().programFolder = WideProgramFolder(path);
    ::SetCurrentDirectoryW(App().programFolder.c_str());
}

HFONT CreateDialogFont() {
    return ::CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, "Arial");
}

// The program folder as the messages name it, in Windows-1250: a letter with
// no byte there is shown as its nearest or as '?'.
std::string ShownProgramFolder() {
    const std::wstring& folder = App().programFolder;
    const int length = static_cast<int>(folder.size());
    const int bytes =
        ::WideCharToMultiByte(1250, 0, folder.c_str(), length, nullptr, 0, nullptr, nullptr);
    std::string shown(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        ::WideCharToMultiByte(1250, 0, folder.c_str(), length, shown.data(), bytes, nullptr,
                              nullptr);
    return shown;
}

// True when a class registered; otherwise shows the registration's message.
bool RegisteredOrTold(const std::string& message) {
    const std::string text(TrimField(message));
    if (text.empty()) return true;
    ShowFatalBox(text.c_str());
    return false;
}

// The question-answering data can only be used when sabcuv.dat opens; its
// handle stays open for the semantic vocabulary.
bool OpenSemanticDictionary() {
    // By bare name: the program folder is the current directory.
    std::string name = PadField(kSemanticDictionaryFileName, 100);
    VocOpened opened = FileOpen(name);
    if (opened.status != VocFileStatus::kOk) return false;
    App().semanticDictionary.Reset(opened.handle);
    App().semanticDictionaryN = opened.n;
    return true;
}

// False when the program must end at once, before the common end: another
// instance runs (its scratch files are not ours to delete), or the semantic
// dictionary is missing.
bool RunNormalMode() {
    // Held until the process ends; a second instance only sees that it exists.
    HANDLE mutex = ::CreateMutexA(nullptr, TRUE, kMutexName);
    const DWORD created = ::GetLastError(); // read before any other call
    App().instanceMutex.reset(mutex);
    if (!App().instanceMutex || created == ERROR_ALREADY_EXISTS) return false;
    if (!OpenSemanticDictionary()) {
        ShowFatalBox("Eroare deschidere SabCuv.dat");
        return false;
    }
    // Each loader shows its own faults; the dialog works with what loaded.
    static_cast<void>(App().knowledge->LoadContextData(""));
    static_cast<void>(App().knowledge->LoadQuestionFile("", ShownProgramFolder()));
    RunMainDialog();
    ServerShutdown();
    return true;
}

// Deletes the speech output's scratch files; a missing file is no error.
void CommonEnd() {
    StopSoundAndCloseSpeech();
    ::DeleteFileA("offjonct.txt");
    ::DeleteFileA("vorbeste.wav");
}

} // namespace

int RunProgramStartup(HINSTANCE instance, const char* commandLine) {
    App().instance = instance;
    static MessageBoxSink messageBoxes;
    App().messages = &messageBoxes;
    App().knowledge = new QuestionKnowledge(messageBoxes);
    EnterProgramFolder();
    App().clientNumber = ReadClientNumber();
    // Without its own controls the dialog cannot open: say which class
    // Windows refused, then end.
    if (!RegisteredOrTold(RegisterEditTek(instance))) return 0;
    if (!RegisteredOrTold(RegisterListTek(instance))) return 0;
    // Without its speech files the program still answers in writing; the
    // user is told why it stays silent: a damaged voice by the file it names,
    // any other failure in the avatar's own words.
    const std::string avatarFailure(TrimField(AvatarInit()));
    if (SpeechVoiceDamaged(SpeechOpenStatus()))
        ShowDataFileWarningBox(SpeechMessage(SpeechOpenStatus()).c_str());
    else if (!avatarFailure.empty())
        ShowWarningBox(nullptr, avatarFailure.c_str(), "");
    App().dialogFont = CreateDialogFont();
    // A failure is shown; the dialog then answers nothing.
    static_cast<void>(App().knowledge->OpenSemanticVocabulary(""));

    std::string argument = FirstCommandArgument(commandLine);
    int invitationResult = 0;
    bool promo = IsPromoArgument(argument);
    if (promo)
        invitationResult = RunInvitationDialog();
    else if (!RunNormalMode())
        return 0;

    CommonEnd();
    if (promo && invitationResult == 1) {
        const int noWait = 0;
        // The full wide path: the folder's name may hold any letter.
        // A failure to start again is ignored.
        static_cast<void>(RunProgramFile(App().programFolder, L"veluniaV.exe", &noWait));
    }
    return 0;
}

} // namespace velunia

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The full command line: WinMain's own leaves out the program name.
    return velunia::RunProgramStartup(instance, ::GetCommandLineA());
}
