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
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "speech/tools/espeak_synth.h"
#include "speech/tools/knowledge_texts.h"
#include "speech/tools/voice_builder.h"
#include "speech/voice_writer.h"
#include "text/codepage.h"

namespace {

using namespace velunia;
using namespace velunia::voice;

int Usage() {
    std::cerr << "usage: voicedata --out DIR [--forms FILE] [--knowledge FILE]... "
                 "[--phrases FILE]... [--whole-words N] [--rate WPM] [--pitch P] [--range R] "
                 "[--verbose]\n";
    return 2;
}

bool ReadSource(const std::string& path, std::string& cp1250) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != FileStatus::kOk) {
        std::cerr << "voicedata: cannot read " << path << "\n";
        return false;
    }
    cp1250 = SourceTextToCp1250(bytes);
    return true;
}

bool ParseNumber(const std::string& text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || v < 0 || v > 100000) return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string forms;
    std::vector<std::string> knowledge;
    std::vector<std::string> phrases;
    VoiceBuildOptions options;
    Prosody prosody;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        int number = 0;
        if (a == "--verbose") {
            options.verbose = true;
        } else if (!has_value) {
            return Usage();
        } else if (a == "--out") {
            out = args[++i];
        } else if (a == "--forms") {
            forms = args[++i];
        } else if (a == "--knowledge") {
            knowledge.push_back(args[++i]);
        } else if (a == "--phrases") {
            phrases.push_back(args[++i]);
        } else if (ParseNumber(args[i + 1], number) &&
                   (a == "--whole-words" || a == "--rate" || a == "--pitch" || a == "--range")) {
            ++i;
            if (a == "--whole-words") options.whole_words_max = static_cast<std::size_t>(number);
            if (a == "--rate") prosody.rate = number;
            if (a == "--pitch") prosody.pitch = number;
            if (a == "--range") prosody.range = number;
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();

    VoiceSources sources;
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
    if (!forms.empty()) {
        std::string text;
        if (!ReadSource(forms, text)) return 1;
        sources.word_forms = TextLines(text);
    }

    EspeakSynth synth;
    std::string error;
    if (!synth.Open("ro", prosody, error)) {
        std::cerr << "voicedata: " << error << "\n";
        return 1;
    }
    if (synth.sample_rate() != 22050) {
        std::cerr << "voicedata: the synthesiser speaks at " << synth.sample_rate()
                  << " Hz, the voice needs 22050\n";
        return 1;
    }

    VoiceBuildReport report;
    const std::vector<VoiceUnit> units = BuildVoiceUnits(synth, sources, options, report);
    const VoiceWriteStatus written = WriteVoiceFiles(out, units);
    if (written != VoiceWriteStatus::kOk) {
        std::cerr << "voicedata: " << VoiceWriteStatusText(written) << "\n";
        return 1;
    }
    std::size_t samples = 0;
    for (const VoiceUnit& u : units)
        samples += u.samples.size();
    std::cout << "voice: " << units.size() << " units (" << report.junctions_recorded << " of "
              << report.junctions_needed << " junctions, " << report.letters << " letters, "
              << report.whole_words << " whole words, 1 pause), " << samples * 2 / 1024
              << " KiB of sound; " << report.words_synthesised << " words recorded, "
              << report.carriers_rejected << " carriers refused\n";
    if (report.junctions_dropped > 0)
        std::cout << "voice: " << report.junctions_dropped
                  << " rare junctions left out to stay within 5000 units\n";
    if (!report.unrecorded.empty()) {
        std::cout << "voice: no clean recording for " << report.unrecorded.size() << " junctions:";
        for (const std::string& name : report.unrecorded)
            std::cout << ' ' << Cp1250ToUtf8(name);
        std::cout << "\n";
    }
    return 0;
}
