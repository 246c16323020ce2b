// The program's entry: fixes the working folder, loads the data in a fixed
// order, and runs one modal dialog for the rest of the program's life.
#include "app/app_state_win.h"
#include "app/invitation_dialog_win.h"
#include "app/main_dialog_win.h"
#include "app/message_box_sink_win.h"
#include "app/message_boxes_win.h"
#include "app/run_program_win.h"
#include "app/startup_rules.h"
#include "base/path.h"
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

void EnterProgramFolder() {
    char path[512] = {};
    ::GetModuleFileNameA(nullptr, path, sizeof(path) - 1);
    App().programDirectory = ProgramDirectory(path);
    ::SetCurrentDirectoryA(App().programDirectory.c_str());
}

HFONT CreateDialogFont() {
    return ::CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, "Arial");
}

// The question-answering data can only be used when sabcuv.dat opens; its
// handle stays open for the semantic vocabulary.
bool OpenSemanticDictionary() {
    std::string name = PadField(JoinPath(App().programDirectory, kSemanticDictionaryFileName), 100);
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
    static_cast<void>(App().knowledge->LoadQuestionFile(""));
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
    if (!TrimField(RegisterEditTek(instance)).empty()) return 0;
    if (!TrimField(RegisterListTek(instance)).empty()) return 0;
    AvatarInit();
    // A damaged voice is named (a missing one is left to Speak, as before);
    // the program goes on and answers in writing.
    if (SpeechVoiceDamaged(SpeechOpenStatus()))
        ShowDataFileWarningBox(SpeechMessage(SpeechOpenStatus()).c_str());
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
        RunProgram("veluniaV.exe", &noWait); // a failure to start again is ignored
    }
    return 0;
}

} // namespace velunia

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The full command line: WinMain's own leaves out the program name.
    return velunia::RunProgramStartup(instance, ::GetCommandLineA());
}
