/*
 * Option and file helpers for one langdata step. Each reports a problem on stderr, prefixed with
 * "langdata <step>: ", and returns false, so the caller only has to stop. Message literals are
 * passed through Cp1250ToUtf8 before printing.
 */
#include "language/langdata_steps.h"

#include <iostream>

#include "base/file_io.h"
#include "base/tool_input.h"
#include "text/codepage.h"

namespace velunia::language {

// An absent option gives an empty string, just as an option given empty does; Require or
// options.count tells them apart.
std::string StepArgs::Get(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
}

// Reports every missing option, not just the first, before returning false.
bool StepArgs::Require(std::initializer_list<const char*> names) const {
    bool ok = true;
    for (const char* n : names) {
        if (!options.count(n)) {
            Say(std::string("lipseşte --") + n);
            ok = false;
        }
    }
    return ok;
}

// An absent option returns true with `value` untouched, so `value` should hold the default
// beforehand. An unreadable value, or one outside min to max, is reported and also leaves `value`
// unchanged.
bool StepArgs::Number(const std::string& name, std::int64_t min, std::int64_t max,
                      std::int64_t& value) const {
    if (!options.count(name)) return true;
    std::string problem;
    const auto n = ParseNumberArg("--" + name, Get(name), min, max, problem);
    if (!n) {
        std::cerr << "langdata " << step << ": " << problem << "\n";
        return false;
    }
    value = *n;
    return true;
}

bool StepArgs::ReadFile(const std::string& path, std::string& out, bool may_be_empty) const {
    std::string problem;
    // An empty input passes only with may_be_empty; any other status is reported as a failure.
    const InputFileStatus status = ReadInputFile(path, out, problem);
    if (status == InputFileStatus::kOk || (may_be_empty && status == InputFileStatus::kEmpty))
        return true;
    std::cerr << "langdata " << step << ": " << problem << "\n";
    return false;
}

bool StepArgs::WriteFile(const std::string& path, const std::string& bytes,
                         bool may_be_empty) const {
    // Empty output is refused unless allowed, before the file is touched, so an existing file is
    // kept.
    if (bytes.empty() && !may_be_empty) {
        std::cerr << "langdata " << step << ": " << path
                  << Cp1250ToUtf8(": nimic de scris; fişierul vechi rămâne neatins") << "\n";
        return false;
    }
    const FileStatus written = WriteFileReplacing(path, bytes);
    if (written == FileStatus::kOk) return true;
    std::cerr << "langdata " << step << ": nu pot scrie " << path << " (" << FileStatusName(written)
              << ")\n";
    return false;
}

// The text is converted from Windows-1250 to UTF-8 before it is printed.
void StepArgs::Say(const std::string& cp1250) const {
    std::cerr << "langdata " << step << ": " << Cp1250ToUtf8(cp1250) << "\n";
}

} // namespace velunia::language
