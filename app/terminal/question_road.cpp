/*
 * Takes one typed question through the knowledge of a program folder. Load opens the data in a
 * fixed order and has to succeed before Restore or Answer are used. Restore strips the typed
 * text's diacritics and lets the restorer put them back. Answer annotates the question, chooses
 * among the question table's entries and fetches the chosen answer's text. The restorer and the
 * knowledge both report their faults to the message sink given at construction.
 */
#include "app/terminal/question_road.h"

#include <filesystem>
#include <iostream>

#include "text/case_fold.h"
#include "text/codepage.h"
#include "text/fixed_field.h"

namespace velunia::terminal {
namespace {

// Only spaces are dropped from the front here; the end of the text is left to TrimField.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return TrimField(s);
}

} // namespace

QuestionRoad::QuestionRoad(MessageSink& messages) : restorer_(messages), knowledge_(messages) {}

bool QuestionRoad::Load(std::string_view directory, std::string& why) {
    const std::filesystem::path questions =
        std::filesystem::path(directory) / std::string(kQuestionFileName);
    std::error_code ec;
    // With an error code, exists returns false on an error as well as on a missing file, so both
    // end here with the same message, before anything is opened.
    if (!std::filesystem::exists(questions, ec)) {
        why = "fi\xBAierele de cuno\xBAtin\xFE"
              "e nu sunt construite (lipse\xBAte " +
              questions.string() + ")";
        return false;
    }
    // Start-up's order: SEMNIF.VOC, the context data, the question file.
    knowledge_.OpenSemanticVocabulary(directory);
    const ContextLoadStatus context = restorer_.Load(directory);
    // Only these two statuses stop the load; any other context status lets it go on.
    if (context == ContextLoadStatus::kOpenFailed || context == ContextLoadStatus::kBadCounts) {
        why = "datele de context lipsesc din " + std::string(directory);
        return false;
    }
    // The knowledge takes the restorer's loader, so this has to come after restorer_.Load.
    knowledge_.AttachContext(restorer_.loader());
    if (knowledge_.LoadQuestionFile(directory).status != QuestionFileStatus::kOk) {
        why = "intrebari.txt nu poate fi citit";
        return false;
    }
    knowledge_.PreAnalyseQuestionTable();
    return true;
}

std::string QuestionRoad::Restore(std::string_view typed) {
    std::string stripped(typed);
    // Stripping first gives the restorer the same input whether or not the user typed diacritics.
    StripDiacritics(stripped);
    return restorer_.Check(Trim(stripped)).text;
}

bool QuestionRoad::Differs(std::string_view typed, std::string_view restored) {
    // Both sides are trimmed, so spaces at either end alone never make the dialog ask for
    // confirmation.
    return Trim(typed) != Trim(restored);
}

RoadAnswer QuestionRoad::Answer(std::string_view question) const {
    RoadAnswer road;
    road.meanings = knowledge_.AnnotateQuestion(question);
    const AnswerChoiceResult choice = knowledge_.ChooseAnswer(road.meanings.meanings);
    road.result = choice.result();
    // Only a result of 1 or more, a count of matches, takes the first match's id and answer; zero
    // or a negative code leaves id 0 and the answer empty.
    if (road.result >= 1) {
        road.id = choice.matches.front().id;
        road.answer = knowledge_.AnswerText(road.id);
    }
    return road;
}

bool QuestionRoad::LoadOrSay(std::string_view directory) {
    std::string why;
    if (Load(directory, why)) return true;
    // `why` is Windows-1250, so TerminalText converts it to UTF-8 for the terminal.
    std::cerr << "velunia: " << TerminalText(why) << "\n";
    return false;
}

void StderrMessageSink::Show(std::string_view text, std::string_view caption, MessageKind) {
    std::cerr << "velunia: ";
    if (!caption.empty()) std::cerr << TerminalText(caption) << ": ";
    std::cerr << TerminalText(text) << "\n";
}

} // namespace velunia::terminal
