// The main assistant dialog: the question box, the diacritic buttons, the ask
// button and the road of one question, driven by commands and timers.
#include "app/main_dialog_win.h"

#include "app/app_state_win.h"
#include "app/confirm_dialog_win.h"
#include "app/message_boxes_win.h"
#include "app/resource_ids.h"
#include "app/road_ports.h"
#include "app/startup_rules.h"
#include "app/window_text_win.h"
#include "hostdata/host_status.h"
#include "knowledge/question_knowledge.h"
#include "knowledge/question_road.h"
#include "server/server_link_win.h"
#include "speech/avatar_win.h"
#include "text/fixed_field.h"

#include <memory>
#include <string>

namespace velunia {

namespace {

// Timer ids and periods.
constexpr UINT_PTR kTimerCapsLock = 10;        // 50 ms
constexpr UINT_PTR kTimerQueuedRetry = 20;     // 5000 ms
constexpr UINT_PTR kTimerHostStatus = 69;      // 300 ms, until the first minimise
constexpr UINT_PTR kTimerSpeak = 111;          // one shot
constexpr UINT_PTR kTimerGreeting = 112;       // 250 ms, one shot
constexpr UINT_PTR kTimerSpeakCorrected = 113; // one shot
constexpr UINT_PTR kTimerConfirm = 1130;       // one shot, after the corrected text is spoken

// How much of the question box the road reads.
constexpr int kQuestionBoxLimit = static_cast<int>(kQuestionWorkLimit);

constexpr char kPlaceholder[] = "<Daţi click aici pentru a tasta cu diacritice o intrebare>";

constexpr char kQuestionNotKeptText[] =
    "Întrebarea nu a putut fi trimisă şi nici păstrată pentru a fi trimisă mai târziu. "
    "Apăsaţi din nou \"Afla raspunsul !\" ca să o trimiteţi.";

constexpr int kLetterButtons[kDiacriticButtons] = {IDC_LETTER_A_BREVE, IDC_LETTER_A_CIRC,
                                                   IDC_LETTER_I_CIRC, IDC_LETTER_S_CEDILLA,
                                                   IDC_LETTER_T_CEDILLA};

// What the dialog holds between messages.
struct MainDialog {
    HWND dialog = nullptr;
    HWND question = nullptr;
    HWND face = nullptr;
    bool placeholderShown = true;
    int capsLockMemory = 999; // so that the first poll always sets the icons
    bool neverMinimised = true;
    HICON letterIcons[2 * kDiacriticButtons] = {};
    std::string speech;            // the next text to be spoken
    std::string correctedQuestion; // proposed by the diacritics check
};

MainDialog g_dialog;

HWND Item(int id);

// The server link sends with control 1020 as the progress window's owner.
class DialogServerLink final : public ServerLink {
  public:
    int Send(std::string_view message) override {
        return ServerSend(Item(IDC_SERVER_OWNER), message);
    }
};

// The road and its ports, made when the dialog opens. Queued messages go to
// the current directory, the program folder, named by no narrow path.
struct DialogRoad {
    DialogRoad()
        : queue("."), client(App().clientNumber), road(*App().knowledge, server, queue, client) {}
    DialogServerLink server;
    FolderQuestionQueue queue;
    FixedClientNumber client;
    QuestionRoad road;
};

std::unique_ptr<DialogRoad> g_road;

HWND Item(int id) { return ::GetDlgItem(g_dialog.dialog, id); }
void Show(int id, bool visible) { ::ShowWindow(Item(id), visible ? SW_SHOW : SW_HIDE); }

void SetSpeech(std::string_view text) { g_dialog.speech = text.substr(0, kSpeechLimit); }

void LoadIcons() {
    HINSTANCE inst = App().instance;
    HICON app = ::LoadIconA(inst, "VELUNIAV");
    ::SendMessageA(g_dialog.dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(app));
    ::SendMessageA(g_dialog.dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(app));
    for (int i = 0; i < 2 * kDiacriticButtons; ++i)
        g_dialog.letterIcons[i] = static_cast<HICON>(::LoadImageA(
            inst, MAKEINTRESOURCEA(IDI_LETTER_FIRST_LOWER + i), IMAGE_ICON, 24, 24, LR_SHARED));
}

void SetLetterIcons(bool upper) {
    for (int i = 0; i < kDiacriticButtons; ++i) {
        HICON icon = g_dialog.letterIcons[(upper ? kDiacriticButtons : 0) + i];
        ::SendMessageA(Item(kLetterButtons[i]), BM_SETIMAGE, IMAGE_ICON,
                       reinterpret_cast<LPARAM>(icon));
    }
}

void OnInitDialog(HWND dialog) {
    g_dialog = MainDialog{};
    g_dialog.dialog = dialog;
    LoadIcons();
    App().knowledge->PreAnalyseQuestionTable();
    g_road = std::make_unique<DialogRoad>();
    g_dialog.question = Item(IDC_QUESTION);
    g_dialog.face = Item(IDC_AVATAR);
    AvatarSubclass(g_dialog.face);
    StartIdleTimer(g_dialog.face);
    for (int id : {IDC_QUESTION, IDC_ANSWER, IDC_ANNOTATION})
        ::SendMessageA(Item(id), WM_SETFONT, reinterpret_cast<WPARAM>(App().dialogFont), TRUE);
    SetControlText(g_dialog.question, kPlaceholder);
    g_dialog.placeholderShown = true;
    ::SetTimer(dialog, kTimerCapsLock, 50, nullptr);
    ::SetTimer(dialog, kTimerQueuedRetry, 5000, nullptr);
    ::SetTimer(dialog, kTimerGreeting, 250, nullptr);
    ::SetTimer(dialog, kTimerHostStatus, 300, nullptr);
    SetSpeech(kGreetingText);
    // The first focus goes to the ask button: the placeholder stays until the
    // user clicks into the question box.
    ::SetFocus(Item(IDC_ASK));
}

void InsertLetter(int button) {
    bool shift = ::GetKeyState(VK_SHIFT) < 0;
    bool caps = (::GetKeyState(VK_CAPITAL) & 1) != 0;
    char letter[2] = {DiacriticLetter(button, shift, caps), '\0'};
    // Focus first: the first focus clears the placeholder, which must not
    // take the new letter with it.
    ::SetFocus(g_dialog.question);
    ::SendMessageA(g_dialog.question, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(letter));
}

// What the road decided, turned into controls and timers.
void ShowRoadResult(const RoadResult& result) {
    switch (result.stop) {
    case RoadStop::kEmpty:
        ShowWarningBox(g_dialog.dialog, std::string(kEmptyQuestionText).c_str(), "Kodrex");
        ::SetFocus(g_dialog.question);
        break;
    case RoadStop::kConfirm:
        g_dialog.correctedQuestion = result.restored;
        SetSpeech(result.speak);
        ::SetTimer(g_dialog.dialog, kTimerSpeakCorrected, 50, nullptr);
        break;
    case RoadStop::kSpeakAnswer:
        SetControlText(Item(IDC_ANSWER), result.show);
        SetSpeech(result.speak);
        ::SetTimer(g_dialog.dialog, kTimerSpeak, 350, nullptr);
        break;
    case RoadStop::kShowAnswer:
        SetControlText(Item(IDC_ANSWER), result.show);
        Show(IDC_AVATAR, false);
        Show(IDC_ANSWER, true);
        Show(IDC_READ_DONE, true);
        break;
    case RoadStop::kForward: {
        // The persona's words start first: the send runs message loops of
        // its own while it waits for the server.
        SetSpeech(result.speak);
        ::SetTimer(g_dialog.dialog, kTimerSpeak, 150, nullptr);
        // Delivered, queued, or (with no client number) not kept: the user's
        // part is done. A message the queue could not keep would be lost
        // without a trace: the user is told, and the question stays in its
        // box to be sent again.
        const ForwardResult forwarded = g_road->road.Forward(result.send);
        if (forwarded.outcome == ForwardOutcome::kQueueFailed) {
            ShowWarningBox(g_dialog.dialog, kQuestionNotKeptText, "Kodrex");
            ::SetFocus(g_dialog.question);
        }
        break;
    }
    }
}

// Steps 3 to 6 of a question: annotate, choose, answer or forward.
void AnswerQuestion() {
    const std::string question = ControlText(g_dialog.question, kQuestionBoxLimit);
    const RoadResult result = g_road->road.Settle(question);
    SetControlText(Item(IDC_ANNOTATION), result.annotation.display);
    ShowRoadResult(result);
}

void OnAsk(bool fromButton) {
    if (!fromButton) {
        AnswerQuestion();
        return;
    }
    StopSpeaking();
    Show(IDC_READ_DONE, false);
    Show(IDC_AVATAR, true);
    SetControlText(Item(IDC_ANSWER), "");
    Show(IDC_ANSWER, false);
    Show(IDC_ANSWER_LABEL, false);
    if (g_dialog.placeholderShown) return;
    const RoadResult result = g_road->road.Ask(ControlText(g_dialog.question, kQuestionBoxLimit));
    if (result.stop != RoadStop::kEmpty && result.stop != RoadStop::kConfirm)
        SetControlText(Item(IDC_ANNOTATION), result.annotation.display);
    // The work box shows what the diacritics check made of the question.
    SetControlText(Item(IDC_WORKBOX), result.restored);
    ShowRoadResult(result);
}

void OnTimer(UINT_PTR id) {
    HWND dialog = g_dialog.dialog;
    switch (id) {
    case kTimerCapsLock: {
        int state = static_cast<unsigned short>(::GetKeyState(VK_CAPITAL));
        if (state != g_dialog.capsLockMemory) {
            g_dialog.capsLockMemory = state;
            SetLetterIcons(state != 0);
        }
        break;
    }
    case kTimerQueuedRetry:
        // A message that is not delivered stays queued for the next tick.
        static_cast<void>(g_road->road.RetryQueued());
        break;
    case kTimerHostStatus:
        HostStatusWrite(1);
        break;
    case kTimerSpeak:
        ::KillTimer(dialog, id);
        Speak(g_dialog.face, TrimField(g_dialog.speech), 0);
        break;
    case kTimerGreeting:
        ::InvalidateRect(dialog, nullptr, TRUE);
        ::UpdateWindow(dialog);
        ::KillTimer(dialog, id);
        Speak(g_dialog.face, TrimField(g_dialog.speech), 0);
        break;
    case kTimerSpeakCorrected:
        ::KillTimer(dialog, id);
        Speak(g_dialog.face, TrimField(g_dialog.speech), 0);
        ::SetTimer(dialog, kTimerConfirm, static_cast<UINT>(LastUtteranceMs()), nullptr);
        break;
    case kTimerConfirm: {
        ::KillTimer(dialog, id);
        int choice = RunConfirmDialog(g_dialog.face, g_dialog.question);
        if (choice == kConfirmYes) {
            SetControlText(g_dialog.question, g_dialog.correctedQuestion);
            ::SendMessageA(dialog, WM_COMMAND, IDC_ASK, 0);
        } else if (choice == kConfirmAsTyped) {
            ::SendMessageA(dialog, WM_COMMAND, IDC_ASK, 0);
        } else {
            ::SetFocus(g_dialog.question);
        }
        break;
    }
    default:
        break;
    }
}

void OnCommand(int id, int code, HWND control) {
    for (int i = 0; i < kDiacriticButtons; ++i)
        if (id == kLetterButtons[i]) {
            InsertLetter(i);
            return;
        }
    switch (id) {
    case IDC_QUESTION:
        if (code == EN_SETFOCUS && g_dialog.placeholderShown) {
            SetControlText(g_dialog.question, "");
            g_dialog.placeholderShown = false;
        }
        break;
    case IDC_ASK:
        OnAsk(control != nullptr);
        break;
    case IDCANCEL: // "Iesire", or the window closed
        HostStatusWrite(0);
        ::EndDialog(g_dialog.dialog, 0);
        break;
    case IDC_READ_DONE:
        Show(IDC_AVATAR, true);
        Show(IDC_ANSWER, false);
        Show(IDC_READ_DONE, false);
        break;
    case IDC_REBUILD_VOC: {
        // Each question's annotation shows in the annotation box as it is made.
        auto display = [](std::string_view text) { SetControlText(Item(IDC_ANNOTATION), text); };
        const SemnifRebuildResult rebuilt =
            App().knowledge->RebuildSemanticVocabulary("", App().messages, display);
        if (rebuilt.status == SemnifRebuildStatus::kOk)
            ShowPlainBox(g_dialog.dialog, "E gata fisierul semnif.voc", "Velunia Virtuala");
        break;
    }
    default:
        break;
    }
}

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return FALSE; // the focus was set above
    case WM_COMMAND:
        OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
        return TRUE;
    case WM_TIMER:
        OnTimer(wp);
        return TRUE;
    case WM_SIZE:
        if (wp == SIZE_MINIMIZED && g_dialog.neverMinimised) {
            g_dialog.neverMinimised = false;
            ::KillTimer(dialog, kTimerHostStatus);
            HostStatusWrite(0);
        }
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(lp));
        if (id == IDC_HINT_TOP || id == IDC_HINT_BOTTOM) {
            ::SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
            return reinterpret_cast<INT_PTR>(::GetStockObject(NULL_BRUSH));
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

} // namespace

void RunMainDialog() {
    ::DialogBoxParamA(App().instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, MainDialogProc, 0);
    g_road.reset();
}

} // namespace velunia
