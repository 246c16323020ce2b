// A damaged installation as a tester meets it: each damaged data file is
// named in a box of its own, and once the boxes are closed the program keeps
// doing what its other files still allow - answering without a voice, or
// speaking without answers.
#include "app/resource_ids.h"
#include "tests/wine/program_driver_win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/damaged_file_test_support.h"

namespace velunia::test {
namespace {

// Each test gets a fresh copy of the program folder in folder_, damages one file in it, starts the
// program and then works only through its windows. dialog_ stays nullptr until StartWith sees the
// main dialog, and that is what every test asserts first.
class DamagedFiles : public ::testing::Test {
  protected:
    void TearDown() override {
        // Only a program that reached its main dialog is asked to close and must exit with code 0;
        // a start that never got there is just ended below.
        if (dialog_) {
            ::PostMessageA(dialog_, WM_COMMAND, IDCANCEL, 0);
            EXPECT_EQ(WaitForExit(program_, kExitMs), 0);
        }
        // Runs before the members are destroyed, so no copy of the program is still running when
        // folder_ removes its folder.
        EndAllPrograms();
    }

    // Spoils `file` of a fresh program folder, starts the program and
    // closes every box it shows before its main dialog; their texts.
    std::vector<std::string> StartWith(const char* file, Damage damage) {
        std::vector<std::string> boxes;
        // A folder that could not be prepared leaves dialog_ nullptr, so the test stops at its
        // ASSERT_NE instead of damaging a missing file.
        if (!folder_.ok()) return boxes;
        DamageFile(folder_.file(file), damage);
        program_ = StartProgram(folder_.file("veluniaV.exe"));
        const DWORD until = ::GetTickCount() + kStartMs;
        // Each pass looks at every visible dialog of the process. A message box is read and
        // dismissed, and the main dialog ends the wait with the boxes read so far. After kStartMs
        // with no main dialog, the boxes are returned with dialog_ still nullptr.
        while (::GetTickCount() < until) {
            for (HWND window : DialogsOf(program_.pid)) {
                if (IsMainDialog(window)) {
                    dialog_ = window;
                    return boxes;
                }
                if (IsMessageBox(window)) {
                    // A box still visible on the next pass would be read again; Has and HasEnding
                    // only look for a match, so duplicates do no harm.
                    boxes.push_back(ItemText(window, 0xFFFF));
                    Click(window, IDOK); // never left open: it would block the test
                    // Gives the program time to close this box and show the next one before the
                    // windows are listed again.
                    Pause(300);
                }
            }
            Pause(100);
        }
        return boxes;
    }

    // The click comes first because it replaces the placeholder with an empty box, and a text set
    // before the click is handled could be wiped by it.
    void Ask(const char* text) {
        HWND box = ::GetDlgItem(dialog_, IDC_QUESTION);
        ::PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // A sent WM_SETTEXT is handled ahead of posted messages, so without this wait the text
        // could arrive before the click that empties the box.
        Pause(300);
        ::SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        Click(dialog_, IDC_ASK);
    }

    // True once the persona has written an utterance to speak.
    bool Spoke(DWORD ms) {
        const DWORD until = ::GetTickCount() + ms;
        std::error_code ec;
        while (::GetTickCount() < until) {
            // A bare 44-byte WAV header means nothing has been spoken yet. On error, file_size
            // returns the all-ones value, which is why ec is checked as well.
            if (std::filesystem::file_size(folder_.file("vorbeste.wav"), ec) > 44 && !ec)
                return true;
            Pause(200);
        }
        return false;
    }

    ProgramFolder folder_;
    RunningProgram program_;
    HWND dialog_ = nullptr;
};

bool Has(const std::vector<std::string>& boxes, const std::string& text) {
    for (const std::string& b : boxes)
        if (b == text) return true;
    return false;
}

// The question file is named by the path the program opened it by.
bool HasEnding(const std::vector<std::string>& boxes, const std::string& text) {
    // Suffix match: for a 30-character box and a 10-character text, the comparison starts at
    // offset 20. A box shorter than the text never matches.
    for (const std::string& b : boxes)
        if (b.size() >= text.size() && b.compare(b.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

// Windows-1250 texts of the boxes.
const std::string kVoiceIndexEmpty =
    "Fi\xBAierul fisier1.dat este deteriorat: nu con\xFEine nicio unitate de sunet.";
const std::string kVoiceIndexUnreadable =
    "Fi\xBAierul fisier1.dat este deteriorat: unit\xE3\xFEile nu pot fi citite.";

// With fisier1.dat emptied, a box must name it, and a question typed afterwards must still fill
// IDC_ANSWER within 1.5 s.
TEST_F(DamagedFiles, AnEmptyVoiceIndexIsNamedAndQuestionsAreStillAnswered) {
    const std::vector<std::string> boxes = StartWith("fisier1.dat", Damage::kEmpty);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, kVoiceIndexEmpty)) << boxes.size() << " boxes";
    Ask("Cum tip\xE3resc un deviz?");
    Pause(1500);
    EXPECT_FALSE(ItemText(dialog_, IDC_ANSWER).empty());
}

TEST_F(DamagedFiles, ARandomVoiceIndexIsNamedAndQuestionsAreStillAnswered) {
    const std::vector<std::string> boxes = StartWith("fisier1.dat", Damage::kRandom);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, kVoiceIndexUnreadable)) << boxes.size() << " boxes";
    Ask("Cum tip\xE3resc un deviz?");
    Pause(1500);
    EXPECT_FALSE(ItemText(dialog_, IDC_ANSWER).empty());
}

TEST_F(DamagedFiles, AHalfSoundFileIsNamedAndQuestionsAreStillAnswered) {
    const std::vector<std::string> boxes = StartWith("fisier2.dat", Damage::kTruncated);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, "Fi\xBAierul fisier2.dat este deteriorat: e mai scurt dec\xE2t "
                           "arat\xE3 fisier1.dat."))
        << boxes.size() << " boxes";
    Ask("Cum tip\xE3resc un deviz?");
    Pause(1500);
    EXPECT_FALSE(ItemText(dialog_, IDC_ANSWER).empty());
}

// With context.dat damaged, the answer text is not checked; instead Spoke waits up to 15 s for an
// utterance to be written.
TEST_F(DamagedFiles, ARandomContextFileIsNamedAndThePersonaStillSpeaks) {
    const std::vector<std::string> boxes = StartWith("context.dat", Damage::kRandom);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, "Fi\xBAierul context.dat este deteriorat: numerele de linii ale "
                           "sec\xFEiunilor nu pot fi citite."))
        << boxes.size() << " boxes";
    Ask("Cum tip\xE3resc un deviz?");
    EXPECT_TRUE(Spoke(15000));
}

TEST_F(DamagedFiles, AnEmptyContextFileIsNamed) {
    const std::vector<std::string> boxes = StartWith("context.dat", Damage::kEmpty);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, "Fi\xBAierul context.dat este deteriorat: se termin\xE3 \xEEnainte de "
                           "numerele de linii ale sec\xFEiunilor."))
        << boxes.size() << " boxes";
}

TEST_F(DamagedFiles, AHalfSemanticIndexIsNamedAndThePersonaStillSpeaks) {
    const std::vector<std::string> boxes = StartWith("SEMNIF.VOC", Damage::kTruncated);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, "Fi\xBAierul SEMNIF.VOC este deteriorat: are mai pu\xFEine "
                           "\xEEnregistr\xE3ri dec\xE2t arat\xE3 antetul."))
        << boxes.size() << " boxes";
    Ask("Cum tip\xE3resc un deviz?");
    EXPECT_TRUE(Spoke(15000));
}

TEST_F(DamagedFiles, AHalfSemanticDictionaryIsNamed) {
    const std::vector<std::string> boxes = StartWith("sabcuv.dat", Damage::kTruncated);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(Has(boxes, "Fi\xBAierul sabcuv.dat este deteriorat: are mai pu\xFEine "
                           "\xEEnregistr\xE3ri dec\xE2t arat\xE3 antetul."))
        << boxes.size() << " boxes";
}

// HasEnding is needed because the box gives the full path of intrebari.txt inside the test folder,
// whose name changes with the process id and the folder count.
TEST_F(DamagedFiles, ARandomQuestionFileIsNamedAndThePersonaStillSpeaks) {
    const std::vector<std::string> boxes = StartWith("intrebari.txt", Damage::kRandom);
    ASSERT_NE(dialog_, nullptr);
    EXPECT_TRUE(
        HasEnding(boxes, "intrebari.txt este deteriorat: nu con\xFEine nicio \xEEntrebare."))
        << boxes.size() << " boxes";
    Ask("Cum tip\xE3resc un deviz?");
    EXPECT_TRUE(Spoke(15000));
}

} // namespace
} // namespace velunia::test
