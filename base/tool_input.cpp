/*
 * Parses tool arguments and checks input files, reporting a refusal as a UTF-8 problem string plus
 * a status rather than by throwing. ParseToolArgs fills a ToolArgs that Has, HasFlag, Get and All
 * then read back. ParseNumberArg judges one option's text. ReadInputFile runs CheckInputFile
 * before reading, so a missing path, a folder or an empty regular file is named without opening
 * it. ReadLineCapped takes bytes straight from the stream buffer so memory per line stays bounded.
 * RunToolMain turns an exception escaping a tool's body into kToolFailed.
 */
#include "base/tool_input.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "base/file_io.h"

namespace velunia {
namespace {

// The messages go to a UTF-8 terminal while narrow literals here are
// Windows-1250: they are written as u8 literals instead.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

bool Listed(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

bool ToolArgs::Has(const std::string& name) const { return options.count(name) != 0; }

bool ToolArgs::HasFlag(const std::string& name) const {
    return std::find(flags.begin(), flags.end(), name) != flags.end();
}

std::string ToolArgs::Get(const std::string& name) const {
    const auto it = options.find(name);
    // The last value given wins, which for a repeatable option is its latest occurrence. A missing
    // option and one given an empty value both return an empty string, so Has tells them apart.
    return it == options.end() || it->second.empty() ? std::string() : it->second.back();
}

std::vector<std::string> ToolArgs::All(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::vector<std::string>() : it->second;
}

ToolArgs ParseToolArgs(const std::vector<std::string>& args,
                       const std::vector<std::string_view>& valued,
                       const std::vector<std::string_view>& flags,
                       const std::vector<std::string_view>& repeatable) {
    ToolArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An argument of two bytes or fewer is always positional, so "-" and a bare "--" are words
        // rather than options.
        if (a.size() <= 2 || a.compare(0, 2, "--") != 0) {
            parsed.positional.push_back(a);
            continue;
        }
        const std::string name = a.substr(2);
        if (Listed(flags, name)) {
            // A flag given twice is recorded once and is never refused.
            if (!parsed.HasFlag(name)) parsed.flags.push_back(name);
            continue;
        }
        if (!Listed(valued, name)) {
            // Parsing stops at the first problem, and what was collected before it stays in the
            // result.
            parsed.problem = U8(u8"opțiune necunoscută: ") + a;
            return parsed;
        }
        // "--out --json": the value was forgotten, not "--json".
        const bool next_is_option =
            i + 1 < args.size() && args[i + 1].size() > 2 && args[i + 1].compare(0, 2, "--") == 0 &&
            (Listed(valued, args[i + 1].substr(2)) || Listed(flags, args[i + 1].substr(2)));
        // Refused when nothing follows, or when the next argument names a known option or flag. An
        // unknown "--word" after it is taken as the value, so {"--out", "--zzz"} gives out =
        // "--zzz".
        if (i + 1 >= args.size() || next_is_option) {
            parsed.problem = a + U8(u8" cere o valoare");
            return parsed;
        }
        // Has sees only options already collected, so the second occurrence of an option not named
        // in `repeatable` stops parsing. A repeatable one appends in order, for All.
        if (parsed.Has(name) && !Listed(repeatable, name)) {
            parsed.problem = a + U8(u8" este dată de două ori");
            return parsed;
        }
        // ++i consumes the value so that the loop does not treat it as a positional word.
        parsed.options[name].push_back(args[++i]);
    }
    return parsed;
}

std::optional<std::int64_t> ParseNumberArg(std::string_view what, std::string_view text,
                                           std::int64_t min, std::int64_t max,
                                           std::string& problem) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no leading space or '+', so " 7" and "+3" fail. Digits beyond int64 give
    // result_out_of_range. ptr == end refuses trailing text such as "12abc".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (!text.empty() && ec == std::errc() && ptr == end && value >= min && value <= max)
        return value;
    problem = std::string(what) + U8(u8" trebuie să fie un număr întreg între ") +
              std::to_string(min) + U8(u8" și ") + std::to_string(max) + U8(u8" (nu „") +
              std::string(text) + U8(u8"”)");
    return std::nullopt;
}

InputFileStatus CheckInputFile(const std::string& path, std::string& problem) {
    std::error_code ec;
    // The error-code overload does not throw; any error while querying is reported as kMissing.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        problem = path + U8(u8": fișierul lipsește");
        return InputFileStatus::kMissing;
    }
    if (std::filesystem::is_directory(status)) {
        problem = path + U8(u8": este un dosar, nu un fișier");
        return InputFileStatus::kFolder;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // Only a regular file of size 0 is refused here. A pipe or device may report size 0 yet still
    // have content, so it is judged by ReadInputFile on what it yields.
    if (!ec && size == 0 && std::filesystem::is_regular_file(status)) {
        problem = path + U8(u8": fișierul este gol");
        return InputFileStatus::kEmpty;
    }
    return InputFileStatus::kOk;
}

InputFileStatus ReadInputFile(const std::string& path, std::string& out, std::string& problem) {
    // out is cleared first so that an early return from the check leaves it empty.
    out.clear();
    const InputFileStatus checked = CheckInputFile(path, problem);
    if (checked != InputFileStatus::kOk) return checked;
    const FileStatus read = ReadWholeFile(path, out);
    if (read != FileStatus::kOk) {
        problem = path + U8(u8": nu se poate citi");
        // A failure to open after the check passed maps to kMissing; any other read failure maps
        // to kUnreadable.
        return read == FileStatus::kOpenFailed ? InputFileStatus::kMissing
                                               : InputFileStatus::kUnreadable;
    }
    if (out.empty()) { // a pipe or special file that gave nothing
        problem = path + U8(u8": fișierul este gol");
        return InputFileStatus::kEmpty;
    }
    return InputFileStatus::kOk;
}

bool CheckInputFolder(const std::string& path, std::string& problem) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return true;
    // exists separates a path that is there but is not a folder from one that is missing.
    problem = path + (std::filesystem::exists(path, ec) ? U8(u8": nu este un dosar")
                                                        : U8(u8": dosarul lipsește"));
    return false;
}

LineRead ReadLineCapped(std::istream& in, std::string& line, std::size_t cap) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return LineRead::kEnd;
    bool any = false;
    bool too_long = false;
    for (;;) {
        // sbumpc reads past the stream's own line handling, so bytes beyond the cap are consumed
        // without ever being stored.
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // eofbit is set so that callers testing the stream see that input has ended.
            in.setstate(std::ios::eofbit);
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() < cap + 1) // one byte over the cap tells a CR LF from a long line
            line.push_back(static_cast<char>(c));
        else
            too_long = true;
    }
    // With cap 4, "abcd\r\n" keeps the five bytes "abcd\r", drops the CR and returns kLine.
    // "abcde\n" keeps five bytes with no CR and is kTooLong.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // any is true even for a bare "\n", so only input that has ended with no bytes left gives
    // kEnd.
    if (!any) return LineRead::kEnd;
    if (too_long || line.size() > cap) {
        line.clear();
        return LineRead::kTooLong;
    }
    return LineRead::kLine;
}

// catch (...) also covers thrown values that are not std::exception. Both catch paths fall through
// to kToolFailed.
int RunToolMain(const char* tool, int (*body)(int argc, char** argv), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << tool << U8(u8": eroare internă: ") << e.what() << "\n";
    } catch (...) {
        std::cerr << tool << U8(u8": eroare internă\n");
    }
    return kToolFailed;
}

} // namespace velunia
