// speech-quality: quality figures of a built voice.
//
//   speech-quality --data DIR --knowledge FILE [--text FILE]...
//
// Prints, for the answers of the question file and for each other text file,
// the share of words spoken with junctions or whole-word units rather than
// letters, and the largest sample jump at the joins of their utterances next
// to the largest jump inside the units.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/tool_input.h"
#include "speech/tools/knowledge_texts.h"
#include "speech/tools/voice_quality.h"
#include "text/codepage.h"

namespace {

using namespace velunia;
using namespace velunia::voice;

// On failure the reader's message goes to stderr and false comes back. On success the bytes are
// turned into Windows-1250.
bool ReadSource(const std::string& path, std::string& cp1250) {
    std::string bytes, problem;
    if (ReadInputFile(path, bytes, problem) != InputFileStatus::kOk) {
        std::cerr << "speech-quality: " << problem << "\n";
        return false;
    }
    cp1250 = SourceTextToCp1250(bytes);
    return true;
}

// A share from 0 to 1 is printed with two decimals, so 0.1234 becomes "12.34%".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", share * 100);
    return text;
}

// Prints the reading shares and join figures for one group of texts. Returns true when no join
// jumps more than the largest jump inside the units.
bool Report(const std::string& title, const std::vector<std::string>& texts,
            const LoadedVoice& voice) {
    const ReadingShares s = MeasureReadings(texts, voice.index());
    const JumpFigures j = MeasureJumps(texts, voice);
    std::cout << title << ": " << s.words << " words; junctions " << s.junctions << ", whole units "
              << s.whole << ", spelled " << s.letters << ", silent " << s.silent
              << "; spoken with units: " << Percent(s.UnitShare()) << "\n";
    if (!s.spelled.empty()) {
        std::cout << "  spelled:";
        // At most 30 spelled words are listed, turned back into UTF-8 for the terminal, with "
        // ..." when more were spelled.
        for (std::size_t i = 0; i < s.spelled.size() && i < 30; ++i)
            std::cout << ' ' << Cp1250ToUtf8(s.spelled[i]);
        std::cout << (s.spelled.size() > 30 ? " ...\n" : "\n");
    }
    std::cout << "  joins: " << j.joins << " in " << j.utterances << " utterances, largest jump "
              << j.largest_join << " (" << Cp1250ToUtf8(j.largest_join_at) << "), mean "
              << static_cast<int>(j.mean_join + 0.5) << "; largest jump inside their units "
              << j.largest_inside << "\n";
    return j.largest_join <= j.largest_inside;
}

int Usage() {
    std::cerr << "usage: speech-quality --data DIR [--knowledge FILE] [--text FILE]...\n";
    return kToolBadArguments;
}

int Run(int argc, char** argv) {
    const ToolArgs args =
        ParseToolArgs({argv + 1, argv + argc}, {"data", "knowledge", "text"}, {}, {"text"});
    if (!args.ok()) {
        std::cerr << "speech-quality: " << args.problem << "\n";
        return Usage();
    }
    const std::string data = args.Get("data");
    const std::string knowledge = args.Get("knowledge");
    const std::vector<std::string> texts = args.All("text");
    // --data is required and positional arguments are refused. The other options may be left out.
    if (data.empty() || !args.positional.empty()) return Usage();
    std::string problem;
    if (!CheckInputFolder(data, problem)) {
        std::cerr << "speech-quality: " << problem << "\n";
        return 1;
    }
    // Every input is checked before the voice is loaded and measured.
    std::vector<std::string> inputs = texts;
    // The question file is checked along with the text files, so a bad path stops the tool before
    // the voice is loaded.
    if (!knowledge.empty()) inputs.push_back(knowledge);
    for (const std::string& path : inputs) {
        if (CheckInputFile(path, problem) != InputFileStatus::kOk) {
            std::cerr << "speech-quality: " << problem << "\n";
            return 1;
        }
    }
    LoadedVoice voice;
    std::string error;
    if (!voice.Load(data, error)) {
        std::cerr << "speech-quality: " << error << "\n";
        return 1;
    }
    std::cout << "voice: " << voice.index().count() << " units; largest jump inside any unit "
              << voice.LargestStepInsideUnits() << "\n";
    // Collects every group's verdict; one failing group makes it false.
    bool joins_ok = true;
    if (!knowledge.empty()) {
        std::string text;
        // A file that passed the check can still fail to read here. The tool then exits with 1
        // after the reports already printed.
        if (!ReadSource(knowledge, text)) return 1;
        std::vector<std::string> answers;
        for (const KnowledgeEntry& e : ParseQuestionFile(text))
            answers.push_back(e.answer);
        joins_ok &= Report("knowledge answers", answers, voice);
    }
    for (const std::string& path : texts) {
        std::string text;
        if (!ReadSource(path, text)) return 1;
        // Each non-blank line of a text file is measured as one text.
        joins_ok &= Report(path, TextLines(text), voice);
    }
    std::cout << (joins_ok ? "joins: none above the largest jump inside the units\n"
                           : "joins: SOME ABOVE the largest jump inside the units\n");
    // The join verdict is only printed; the exit status is 0 whichever way it goes.
    return 0;
}

} // namespace

int main(int argc, char** argv) { return RunToolMain("speech-quality", Run, argc, argv); }
