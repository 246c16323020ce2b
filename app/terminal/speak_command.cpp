// `velunia speak [--out DIR] TEXT`: the synthesiser on a text, without the
// talking head. Only the voice is loaded.
#include "app/terminal/speak_command.h"

#include "app/terminal/terminal_io.h"
#include "base/tool_input.h"
#include "speech/speak_text.h"
#include "speech/speech.h"
#include "text/codepage.h"

#include <filesystem>
#include <iostream>

namespace velunia::terminal {

int SpeakToFolder(const Options& options, std::string_view text, const std::string& out_dir,
                  std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // The error code is not checked here; with no --out the files go into the current folder
    // instead.
    if (!out_dir.empty()) std::filesystem::create_directories(out_dir, ec);
    const std::string folder = out_dir.empty() ? std::string(".") : out_dir;
    const SpeechResult opened = SpeechOpen(options.dataDir, folder);
    if (!opened.ok()) {
        Print(err, "velunia: " + opened.message + " (" + options.dataDir + ")\n");
        return 1;
    }
    const SpokenText spoken = SpeakText(text);
    // The engine is closed before the result is checked, so it is closed whether speaking failed
    // or not.
    CloseSpeechEngine();
    if (!spoken.result.ok()) {
        Print(err, "velunia: " + spoken.result.message + "\n");
        return 1;
    }
    Print(out, "Joncţiuni: " + spoken.junctions + "\n");
    Print(out, "Durată: " + std::to_string(spoken.duration_ms) + " ms\n");
    return 0;
}

int RunSpeak(const Options& options, const std::vector<std::string>& args) {
    // Only "out" takes a value; every other word counts as positional text.
    const ToolArgs parsed = ParseToolArgs(args, {"out"});
    if (!parsed.ok()) {
        std::cerr << "velunia speak: " << parsed.problem << "\n";
        return kToolBadArguments;
    }
    const std::string out_dir = parsed.Get("out");
    std::string text;
    // The words are joined with single spaces: `speak bună ziua` gives "bună ziua".
    for (const std::string& a : parsed.positional) {
        if (!text.empty()) text += ' ';
        text += a;
    }
    // No text, including --out given alone, is a usage error (exit 2), kept apart from a speech
    // failure (exit 1).
    if (text.empty()) {
        Print(std::cerr, "folosire: velunia speak [--out DOSAR] TEXT\n");
        return 2;
    }
    // The UTF-8 arguments become Windows-1250 at this edge, as SpeakToFolder expects.
    return SpeakToFolder(options, Utf8ToCp1250(text), out_dir, std::cout, std::cerr);
}

} // namespace velunia::terminal
