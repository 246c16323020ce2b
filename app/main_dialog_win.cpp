// The main assistant dialog: the question box, the diacritic buttons, the ask
// button and the road of one question, driven by commands and timers.
#include "app/main_dialog_win.h"

#include "app/app_state_win.h"
#include "app/confirm_dialog_win.h"
#include "app/message_boxes_win.h"
#include "app/queued_messages.h"
#include "app/question_services.h"
#include "app/resource_ids.h"
#include "app/startup_rules.h"
#include "app/window_text_win.h"
#include "hostdata/host_status.h"
#include "server/server_link_win.h"
#include "speech/avatar_win.h"
#include "text/case_fold.h"
#include "text/fixed_field.h"

#include <string>

namespace velunia {

namespace {

// Timer ids and periods.
constexpr UINT_PTR kTimerCapsLock = 10;      // 50 ms
constexpr UINT_PTR kTimerQueuedRetry = 20;   // 5000 ms
constexpr UINT_PTR kTimerHostStatus = 69;    // 300 ms, until the first minimise
constexpr UINT_PTR kTimerSpeak = 111;        // one shot
constexpr UINT_PTR kTimerGreeting = 112;     // 250 ms, one shot
constexpr UINT_PTR kTimerSpeakCorrected = 113; // one shot
constexpr UINT_PTR kTimerConfirm = 1130;     // one shot, after the corrected text is spoken

constexpr int kQuestionReadLimit = 1000;
constexpr int kQuestionWorkLimit = 2000;
constexpr std::size_t kSpeechField = 1000;
constexpr std::size_t kSpokenAnswerBelow = 400;

constexpr char kPlaceholder[] = "<Daţi click aici pentru a tasta cu diacritice o intrebare>";
constexpr char kGreeting[] = "helău, voi încerca să răspund la întrebările dumneavoastră tastate";
constexpr char kAskConfirm[] = "Aţi dorit să scrieţi :";
constexpr char kRephrase[] = "Reformulaţi, vă rog!!";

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
    AnswerPick pick;
};

MainDialog g_dialog;

HWND Item(int id) { return ::GetDlgItem(g_dialog.dialog, id); }
void Show(int id, bool visible) { ::ShowWindow(Item(id), visible ? SW_SHOW : SW_HIDE); }

void SetSpeech(std::string_view text) { g_dialog.speech = PadField(text, kSpeechField); }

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
    PreAnalyseQuestionTable();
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
    SetSpeech(kGreeting);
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

void QueueIfUndelivered(std::string_view message, int sendResult) {
    if (sendResult == 0 || App().clientNumber == 0) return;
    WriteQueuedMessage(App().programDirectory, CurrentQueueTime(), message);
}

// Steps 3 to 6 of a question: annotate, choose, answer or forward.
void AnswerQuestion() {
    std::string question = ControlText(g_dialog.question, kQuestionWorkLimit);
    // A question too long to analyse has no meanings, rather than the last
    // question's.
    Annotation annotation;
    if (question.size() < static_cast<std::size_t>(kQuestionWorkLimit))
        annotation = AnnotateQuestion(question);
    SetControlText(Item(IDC_ANNOTATION), annotation.display);
    g_dialog.pick = ChooseAnswer(annotation.meanings);

    if (g_dialog.pick.matchCount < 1) {
        SetSpeech(kRephrase);
        ::SetTimer(g_dialog.dialog, kTimerSpeak, 150, nullptr);
        std::string message = BuildServerMessage(question);
        int sent = ServerSend(Item(IDC_SERVER_OWNER), message);
        QueueIfUndelivered(message, sent);
        return;
    }
    std::string answer = AnswerText(g_dialog.pick.questionId);
    SetControlText(Item(IDC_ANSWER), answer);
    if (answer.size() < kSpokenAnswerBelow) {
        SetSpeech(std::string_view(answer).substr(0, kSpeechField));
        ::SetTimer(g_dialog.dialog, kTimerSpeak, 350, nullptr);
    } else {
        Show(IDC_AVATAR, false);
        Show(IDC_ANSWER, true);
        Show(IDC_READ_DONE, true);
    }
}

void OnAsk(bool fromButton) {
    if (fromButton) {
        StopSpeaking();
        Show(IDC_READ_DONE, false);
        Show(IDC_AVATAR, true);
        SetControlText(Item(IDC_ANSWER), "");
        Show(IDC_ANSWER, false);
        Show(IDC_ANSWER_LABEL, false);
        if (g_dialog.placeholderShown) return;
        if (TrimField(ControlText(g_dialog.question, kQuestionReadLimit)).empty()) {
            ShowWarningBox(g_dialog.dialog, "Completati intrebarea !", "Kodrex");
            ::SetFocus(g_dialog.question);
            return;
        }
        std::string typed = ControlText(g_dialog.question, kQuestionWorkLimit);
        std::string stripped(TrimField(typed));
        StripDiacritics(stripped);
        HWND work = Item(IDC_WORKBOX);
        SetControlText(work, stripped);
        SetControlText(work, RestoreDiacritics(stripped));
        std::string restored = ControlText(work, kQuestionWorkLimit);
        // Trailing blanks the user typed are no correction to ask about.
        if (TrimField(restored) != TrimField(typed)) {
            g_dialog.correctedQuestion = restored;
            SetSpeech(std::string(kAskConfirm) + restored);
            ::SetTimer(g_dialog.dialog, kTimerSpeakCorrected, 50, nullptr);
            return;
        }
    }
    AnswerQuestion();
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
        RetryOneQueuedMessage(App().programDirectory, [](std::string_view bytes) {
            return ServerSend(Item(IDC_SERVER_OWNER), bytes);
        });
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
    case IDC_REBUILD_VOC:
        if (RebuildSemanticVocabulary([](std::string_view display) {
                SetControlText(Item(IDC_ANNOTATION), display);
            }))
            ShowPlainBox(g_dialog.dialog, "E gata fisierul semnif.voc", "Velunia Virtuala");
        break;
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
}

} // namespace velunia
