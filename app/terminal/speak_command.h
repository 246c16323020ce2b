// Speaking from the terminal: `velunia speak`, and the same output for any
// command that speaks a text (such as `ask --speak`).
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/terminal_command.h"

namespace velunia::terminal {

// Speaks Windows-1250 `text` with the voice of options.dataDir, writing
// "vorbeste.wav" and "offjonct.txt" into `out_dir` (made when missing), and
// prints the junction list and the duration in milliseconds to `out`. A
// failure prints the speech message to `err`. Returns the exit code (0 or 1).
int SpeakToFolder(const Options& options, std::string_view text, const std::string& out_dir,
                  std::ostream& out, std::ostream& err);

// `velunia speak [--out DIR] TEXT`: TEXT in UTF-8, the rest of the line.
int RunSpeak(const Options& options, const std::vector<std::string>& args);

} // namespace velunia::terminal
