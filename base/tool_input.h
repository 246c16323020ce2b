// How every command-line tool reads its arguments and input files, so that a
// mistyped option, a number out of range, a folder or an empty file given as
// a file all stop the tool the same way: a message naming the culprit, in
// Romanian and UTF-8 (for the terminal), and a non-zero exit.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunia {

// Exit codes shared by the tools: 1 the work failed (the reason is printed),
// 2 the arguments were refused (the usage is printed with the reason).
inline constexpr int kToolOk = 0;
inline constexpr int kToolFailed = 1;
inline constexpr int kToolBadArguments = 2;

// The arguments after the program (and command) name: "--name value"
// options, "--name" flags, and the other words in order.
struct ToolArgs {
    std::map<std::string, std::vector<std::string>> options; // name without dashes
    std::vector<std::string> flags;                          // without dashes
    std::vector<std::string> positional;
    std::string problem; // UTF-8; empty when the arguments were understood

    bool ok() const { return problem.empty(); }
    bool Has(const std::string& name) const;
    bool HasFlag(const std::string& name) const;
    // The option's (last) value; empty when it was not given.
    std::string Get(const std::string& name) const;
    // Every value of an option that may be given more than once.
    std::vector<std::string> All(const std::string& name) const;
};

// Reads `args`. `valued` options take the next argument as their value
// (refused when there is none, or when it is another known option); `flags`
// take none. Any other argument starting with "--" is refused, as is an option
// given twice unless named in `repeatable`. A lone "-" is a positional word.
ToolArgs ParseToolArgs(const std::vector<std::string>& args,
                       const std::vector<std::string_view>& valued,
                       const std::vector<std::string_view>& flags = {},
                       const std::vector<std::string_view>& repeatable = {});

// `text` as a whole decimal number in [min, max]; otherwise nullopt and
// `problem` says which option (`what`, e.g. "--limit") and the range.
std::optional<std::int64_t> ParseNumberArg(std::string_view what, std::string_view text,
                                           std::int64_t min, std::int64_t max,
                                           std::string& problem);

enum class [[nodiscard]] InputFileStatus : int {
    kOk = 0,
    kMissing = 1,    // no such file, or it cannot be opened
    kFolder = 2,     // a folder where a file is wanted
    kUnreadable = 3, // it opened but could not be read to its end
    kEmpty = 4,      // nothing in it, where the tool needs content
};

// Reads the whole file at `path` for a tool that needs its content. On
// anything but kOk `out` is empty and `problem` names the file and what is
// wrong with it.
InputFileStatus ReadInputFile(const std::string& path, std::string& out, std::string& problem);

// The same check without reading: for inputs a library opens itself.
InputFileStatus CheckInputFile(const std::string& path, std::string& problem);

// The same for a folder argument.
bool CheckInputFolder(const std::string& path, std::string& problem);

enum class [[nodiscard]] LineRead : int {
    kLine = 0,    // `line` holds the next line, without its line end
    kTooLong = 1, // the line had more than `cap` bytes; it was skipped to its end
    kEnd = 2,     // no more input
};

// Reads one line of `in` (LF or CR LF) keeping at most `cap` bytes of it, so
// that one endless line never takes memory without bound.
LineRead ReadLineCapped(std::istream& in, std::string& line, std::size_t cap);

// Runs a tool's main body; an exception escaping it (a fault, not a refusal)
// is reported as "TOOL: eroare internă: ..." with exit 1 rather than abort.
int RunToolMain(const char* tool, int (*body)(int argc, char** argv), int argc, char** argv);

} // namespace velunia
