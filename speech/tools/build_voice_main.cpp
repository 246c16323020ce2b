// voicedata: builds the speech data "fisier1.dat" and "fisier2.dat" from
// the Romanian voice of libespeak-ng.
//
//   voicedata --out DIR [--forms FILE] [--knowledge FILE]... [--phrases FILE]...
//                 [--whole-words N] [--rate WPM] [--pitch P] [--range R] [--verbose]
//
// --forms: word forms, one a line (UTF-8); --knowledge: question files whose
// answers and questions the voice must speak; --phrases: other texts the
// program speaks, one a line. Every junction the front end makes for all of
// them is recorded.
#include <iostream>
#include <string>
#include <vector>

#include "base/tool_input.h"
#include "speech/tools/espeak_synth.h"
#include "speech/tools/knowledge_texts.h"
#include "speech/tools/voice_builder.h"
#include "speech/voice_writer.h"
#include "text/codepage.h"

namespace {

using namespace velunia;
using namespace velunia::voice;

// Prints the command line to stderr and returns the bad-arguments exit code, which callers pass
// straight back from Run.
int Usage() {
    std::cerr << "usage: voicedata --out DIR [--forms FILE] [--knowledge FILE]... "
                 "[--phrases FILE]... [--whole-words N] [--rate WPM] [--pitch P] [--range R] "
                 "[--verbose]\n";
    return kToolBadArguments;
}

// Reads a whole input file and converts its text to Windows-1250. On failure it prints the
// reader's problem and returns false, leaving `cp1250` untouched.
bool ReadSource(const std::string& path, std::string& cp1250) {
    std::string bytes, problem;
    if (ReadInputFile(path, bytes, problem) != InputFileStatus::kOk) {
        std::cerr << "voicedata: " << problem << "\n";
        return false;
    }
    cp1250 = SourceTextToCp1250(bytes);
    return true;
}

// The number of --name, in [min, max], into `value`; left as it is when the
// option is absent.
bool NumberOption(const ToolArgs& args, const char* name, int min, int max, int& value) {
    // An absent option succeeds without touching `value`, so the caller's default stays in place.
    if (!args.Has(name)) return true;
    std::string problem;
    // On a bad or out-of-range value the problem is printed and `value` is left unchanged.
    const auto n = ParseNumberArg(std::string("--") + name, args.Get(name), min, max, problem);
    if (!n) std::cerr << "voicedata: " << problem << "\n";
    if (n) value = static_cast<int>(*n);
    return n.has_value();
}

int Run(int argc, char** argv) {
    VoiceBuildOptions options;
    Prosody prosody;
    // First the options that take a value, then the one flag, then knowledge and phrases again:
    // these two are read below with All, which returns every occurrence.
    const ToolArgs args = ParseToolArgs(
        {argv + 1, argv + argc},
        {"out", "forms", "knowledge", "phrases", "whole-words", "rate", "pitch", "range"},
        {"verbose"}, {"knowledge", "phrases"});
    if (!args.ok()) {
        std::cerr << "voicedata: " << args.problem << "\n";
        return Usage();
    }
    if (!args.positional.empty()) {
        std::cerr << "voicedata: argument în plus: " << args.positional[0] << "\n";
        return Usage();
    }
    const std::string out = args.Get("out");
    const std::string forms = args.Get("forms");
    const std::vector<std::string> knowledge = args.All("knowledge");
    const std::vector<std::string> phrases = args.All("phrases");
    options.verbose = args.HasFlag("verbose");
    // The voice holds at most 5000 units; the synthesiser's own ranges for
    // the prosody.
    int whole_words = static_cast<int>(options.whole_words_max);
    // The checks short-circuit, so only the first bad number is reported. whole_words starts from
    // the builder's default, which an absent --whole-words keeps.
    if (!NumberOption(args, "whole-words", 0, 5000, whole_words) ||
        !NumberOption(args, "rate", 80, 450, prosody.rate) ||
        !NumberOption(args, "pitch", 0, 100, prosody.pitch) ||
        !NumberOption(args, "range", 0, 100, prosody.range)) {
        return Usage();
    }
    options.whole_words_max = static_cast<std::size_t>(whole_words);
    // --out is the only required option. It is checked after the numbers, so a bad number is
    // reported before a missing folder.
    if (out.empty()) return Usage();
    std::string problem;
    if (!CheckInputFolder(out, problem)) {
        std::cerr << "voicedata: " << problem << "\n";
        return 1;
    }

    VoiceSources sources;
    // Each entry contributes its answer and then its question. Knowledge texts come before phrase
    // lines in priority_texts, and the builder receives them in that order.
    for (const std::string& path : knowledge) {
        std::string text;
        if (!ReadSource(path, text)) return 1;
        for (const KnowledgeEntry& e : ParseQuestionFile(text)) {
            sources.priority_texts.push_back(e.answer);
            sources.priority_texts.push_back(e.question);
        }
    }
    for (const std::string& path : phrases) {
        std::string text;
        if (!ReadSource(path, text)) return 1;
        for (std::string& line : TextLines(text))
            sources.priority_texts.push_back(std::move(line));
    }
    // Without --forms, word_forms stays empty and only the priority texts feed the builder.
    if (!forms.empty()) {
        std::string text;
        if (!ReadSource(forms, text)) return 1;
        sources.word_forms = TextLines(text);
    }

    EspeakSynth synth;
    std::string error;
    // If Open fails, the destructor still terminates the library whenever initialisation itself
    // succeeded.
    if (!synth.Open("ro", prosody, error)) {
        std::cerr << "voicedata: " << error << "\n";
        return 1;
    }
    // Any other rate is refused rather than resampled.
    if (synth.sample_rate() != 22050) {
        std::cerr << "voicedata: the synthesiser speaks at " << synth.sample_rate()
                  << " Hz, the voice needs 22050\n";
        return 1;
    }

    VoiceBuildReport report;
    const std::vector<VoiceUnit> units = BuildVoiceUnits(synth, sources, options, report);
    // Nothing is written when the output folder check above failed. A write failure is reported by
    // its status text and exits 1.
    const VoiceWriteStatus written = WriteVoiceFiles(out, units);
    if (written != VoiceWriteStatus::kOk) {
        std::cerr << "voicedata: " << VoiceWriteStatusText(written) << "\n";
        return 1;
    }
    std::size_t samples = 0;
    for (const VoiceUnit& u : units)
        samples += u.samples.size();
    // samples * 2 / 1024 is the size in KiB at two bytes per 16-bit sample, rounded down;
    // 1,000,000 samples give 1953.
    std::cout << "voice: " << units.size() << " units (" << report.junctions_recorded << " of "
              << report.junctions_needed << " junctions, " << report.letters << " letters, "
              << report.whole_words << " whole words, 1 pause), " << samples * 2 / 1024
              << " KiB of sound; " << report.words_synthesised << " words recorded, "
              << report.carriers_rejected << " carriers refused\n";
    if (report.junctions_dropped > 0)
        std::cout << "voice: " << report.junctions_dropped
                  << " rare junctions left out to stay within 5000 units\n";
    if (!report.unrecorded.empty()) {
        // Names are kept in Windows-1250 and converted back to UTF-8 for the console.
        std::cout << "voice: no clean recording for " << report.unrecorded.size() << " junctions:";
        for (const std::string& name : report.unrecorded)
            std::cout << ' ' << Cp1250ToUtf8(name);
        std::cout << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) { return RunToolMain("voicedata", Run, argc, argv); }
