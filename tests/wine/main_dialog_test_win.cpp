// The main dialog as a user meets it: the placeholder, the empty-question
// warning, and the diacritic buttons with Shift and Caps Lock.
#include "app/resource_ids.h"
#include "tests/wine/program_driver_win.h"
#include "tests/wine/screen_capture_win.h"

#include <gtest/gtest.h>

namespace velunia::test {
namespace {

// Windows-1250 bytes of the placeholder.
constexpr char kPlaceholder[] = "<Da\xFEi click aici pentru a tasta cu diacritice o intrebare>";

// SendInput goes to whichever window has the keyboard focus system-wide, which is why the Shift
// and Caps Lock test first brings the dialog to the front.
void Key(WORD vk, bool down) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof(in));
}

// The low bit of GetKeyState is the toggle state, so this reads whether Caps Lock is on, not
// whether the key is held.
bool CapsLockOn() { return (::GetKeyState(VK_CAPITAL) & 1) != 0; }

// Each test starts the program from a fresh folder and fails in SetUp when the main dialog does
// not appear within kStartMs. TearDown closes the dialog and ends any leftover copy before folder_
// is destroyed.
class MainDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.ok());
        program_ = StartProgram(folder_.file("veluniaV.exe"));
        dialog_ = WaitForDialog(program_.pid, IsMainDialog, kStartMs);
        ASSERT_NE(dialog_, nullptr);
    }
    void TearDown() override {
        if (dialog_) {
            ::PostMessageA(dialog_, WM_COMMAND, IDCANCEL, 0);
            EXPECT_EQ(WaitForExit(program_, kExitMs), 0);
        }
        EndAllPrograms();
    }

    // A click into the question box, as the user's mouse gives it.
    void ClickQuestionBox() {
        // Posted at client point (5,5), so the program sees an ordinary press and release. The
        // wait lets it replace the placeholder before the test goes on.
        HWND box = ::GetDlgItem(dialog_, IDC_QUESTION);
        ::PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        Pause(300);
    }

    // Presses the ă button and returns the question box's text.
    std::string PressLetterButton() {
        // The box is not cleared between presses, so each call returns all the text so far.
        Click(dialog_, IDC_LETTER_A_BREVE);
        Pause(300);
        return ItemText(dialog_, IDC_QUESTION);
    }

    ProgramFolder folder_;
    RunningProgram program_;
    HWND dialog_ = nullptr;
};

TEST_F(MainDialog, OpensWithPlaceholderAndLeavesAScreenshot) {
    Pause(800); // let the first paint and the greeting timer run
    EXPECT_EQ(ItemText(dialog_, IDC_QUESTION), kPlaceholder);
    EXPECT_EQ(ItemText(dialog_, IDC_ASK), "&Afla raspunsul !");
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog_, 1001)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog_, 2)));
    EXPECT_TRUE(SaveWindowShot(dialog_, ArtifactsFolder() + "main_dialog.bmp"));
}

TEST_F(MainDialog, AskBeforeFocusDoesNothingThenEmptyQuestionWarns) {
    // Asking while the placeholder still fills the box must open nothing: the process keeps a
    // single visible dialog.
    Click(dialog_, IDC_ASK);
    Pause(500);
    EXPECT_EQ(DialogsOf(program_.pid).size(), 1u) << "no box while the placeholder is shown";
    EXPECT_EQ(ItemText(dialog_, IDC_QUESTION), kPlaceholder);

    ClickQuestionBox();
    // After the click the placeholder is gone and the box is empty, so Ask now has an empty
    // question to warn about.
    EXPECT_EQ(ItemText(dialog_, IDC_QUESTION), "");
    Click(dialog_, IDC_ASK);
    // The box is waited for rather than paused for, since Click only posts the press.
    HWND box = WaitForDialog(program_.pid, IsMessageBox, 5000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ItemText(box, 0xFFFF), "Completati intrebarea !");
    EXPECT_EQ(WindowText(box), "Kodrex");
    Click(box, IDOK);
    Pause(300);
    EXPECT_EQ(DialogsOf(program_.pid).size(), 1u);
}

// Trace of the box text, one letter per press: a plain press gives one letter, Shift adds a
// second, Caps Lock adds a third, and Caps Lock with Shift adds a fourth. The expected strings are
// those accumulated texts.
TEST_F(MainDialog, LetterButtonFollowsShiftAndCapsLock) {
    ::SetForegroundWindow(dialog_);
    ClickQuestionBox();
    EXPECT_EQ(PressLetterButton(), "\xE3");

    Key(VK_SHIFT, true);
    Pause(300);
    std::string withShift = PressLetterButton();
    Key(VK_SHIFT, false);
    Pause(300);
    EXPECT_EQ(withShift, "\xE3\xC3");

    // Caps Lock on: capitals, and Shift gives the lower-case letter back.
    if (!CapsLockOn()) {
        // Pressing and releasing VK_CAPITAL toggles it. This is done only when it is off, so Caps
        // Lock is on for the next two presses.
        Key(VK_CAPITAL, true);
        Key(VK_CAPITAL, false);
        Pause(300);
    }
    std::string withCaps = PressLetterButton();
    Key(VK_SHIFT, true);
    Pause(300);
    std::string withCapsAndShift = PressLetterButton();
    Key(VK_SHIFT, false);
    // Caps Lock was made sure to be on above, so this toggle leaves it off whatever state the test
    // found.
    Key(VK_CAPITAL, true); // Caps Lock off again for the next tests
    Key(VK_CAPITAL, false);
    Pause(300);
    EXPECT_EQ(withCaps, "\xE3\xC3\xC3");
    EXPECT_EQ(withCapsAndShift, "\xE3\xC3\xC3\xE3");
}

} // namespace
} // namespace velunia::test

namespace velunia::test {
namespace {

// Needs item 1010 and no question box 1012, which tells it apart from the main dialog.
bool IsConfirmDialog(HWND dialog) {
    return ::GetDlgItem(dialog, 1010) != nullptr && ::GetDlgItem(dialog, 1012) == nullptr;
}

// Reuses MainDialog's SetUp and TearDown, so each test starts at the main dialog of a fresh
// program.
class QuestionRoad : public MainDialog {
  protected:
    // Types `text` (Windows-1250) as the question and asks.
    void Ask(const char* text) {
        ClickQuestionBox();
        ::SendMessageA(::GetDlgItem(dialog_, IDC_QUESTION), WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(text));
        Click(dialog_, IDC_ASK);
    }
    // The confirmation comes once the corrected question has been spoken.
    HWND WaitForConfirmation(DWORD ms = 15000) {
        return WaitForDialog(program_.pid, IsConfirmDialog, ms);
    }
};

// Typed without diacritics; the check puts them back.
constexpr char kTyped[] = "Cum fac o copie de siguranta a datelor?";
constexpr char kRestored[] = "Cum fac o copie de siguran\xFE\xE3 a datelor?";

TEST_F(QuestionRoad, CorrectionIsConfirmedWithDa) {
    Ask(kTyped);
    HWND confirm = WaitForConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(ItemText(confirm, 1009), "Nu (asa cum am tastat)");
    // Button 1007 puts the corrected text into the question box. The 1 s wait that follows shows
    // the corrected text brings no second confirmation.
    Click(confirm, 1007);
    Pause(500);
    EXPECT_EQ(ItemText(dialog_, IDC_QUESTION), kRestored);
    EXPECT_EQ(WaitForConfirmation(1000), nullptr) << "the corrected text is not checked again";
}

TEST_F(QuestionRoad, AsTypedAnswersWithoutAskingAgain) {
    Ask(kTyped);
    HWND confirm = WaitForConfirmation();
    ASSERT_NE(confirm, nullptr);
    Click(confirm, 1009);
    Pause(500);
    EXPECT_EQ(ItemText(dialog_, IDC_QUESTION), kTyped);
    EXPECT_EQ(WaitForConfirmation(1000), nullptr);
}

// Posting IDCANCEL to the confirmation, as Escape would, must leave the typed text and bring no
// new confirmation.
TEST_F(QuestionRoad, EscapeLeavesTheQuestionAsItWas) {
    Ask(kTyped);
    HWND confirm = WaitForConfirmation();
    ASSERT_NE(confirm, nullptr);
    ::PostMessageA(confirm, WM_COMMAND, IDCANCEL, 0);
    Pause(500);
    EXPECT_EQ(ItemText(dialog_, IDC_QUESTION), kTyped);
    EXPECT_EQ(WaitForConfirmation(1000), nullptr);
}

bool Visible(HWND dialog, int id) { return ::IsWindowVisible(::GetDlgItem(dialog, id)) != 0; }

// A short question's answer must be under 400 bytes; item 1001 then holds it but stays hidden
// while the avatar 1018 shows.
TEST_F(QuestionRoad, ShortAnswerIsSpokenAndStaysHidden) {
    Ask("Cum tip\xE3resc un deviz?");
    Pause(1000);
    EXPECT_EQ(WaitForConfirmation(100), nullptr);
    std::string answer = ItemText(dialog_, 1001);
    EXPECT_FALSE(answer.empty());
    EXPECT_LT(answer.size(), 400u);
    EXPECT_FALSE(Visible(dialog_, 1001));
    EXPECT_TRUE(Visible(dialog_, 1018));
}

// At 400 bytes or more the answer is shown with button 1021 and the avatar hidden. Pressing 1021
// hides both the answer and the button and brings the avatar back.
TEST_F(QuestionRoad, LongAnswerIsShownUntilRead) {
    Ask("Cum instalez programul Kodrex pe calculator?");
    Pause(1000);
    EXPECT_GE(ItemText(dialog_, 1001).size(), 400u);
    EXPECT_TRUE(Visible(dialog_, 1001));
    EXPECT_TRUE(Visible(dialog_, 1021));
    EXPECT_FALSE(Visible(dialog_, 1018));
    Click(dialog_, 1021); // "Am citit rapunsul"
    Pause(500);
    EXPECT_FALSE(Visible(dialog_, 1001));
    EXPECT_FALSE(Visible(dialog_, 1021));
    EXPECT_TRUE(Visible(dialog_, 1018));
}

TEST_F(QuestionRoad, QuestionNotAboutTheProgramGetsNoAnswer) {
    Ask("Ce vreme va fi m\xE2ine la munte?");
    Pause(1000);
    EXPECT_EQ(ItemText(dialog_, 1001), "");
    EXPECT_TRUE(Visible(dialog_, 1018));
    // No client number is known in a bare program folder: nothing is queued.
    WIN32_FIND_DATAA found{};
    // UniqueFind wraps the search handle and is false when FindFirstFileA finds no file; on
    // failure the message names the first file found.
    UniqueFind search(::FindFirstFileA(folder_.file("kvt*.kvt").c_str(), &found));
    EXPECT_FALSE(search) << found.cFileName;
}

// A text that already carries its diacritics must bring no confirmation within 1.5 s.
TEST_F(QuestionRoad, TextWithItsDiacriticsNeedsNoConfirmation) {
    Ask(kRestored);
    EXPECT_EQ(WaitForConfirmation(1500), nullptr);
}

} // namespace
} // namespace velunia::test
