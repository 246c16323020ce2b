// The steps of the `langdata` tool, one file each.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velunia::language {

struct StepArgs {
    std::string step;                           // for messages: "langdata STEP: ..."
    std::map<std::string, std::string> options; // "--name value" without the dashes
    std::vector<std::string> files;             // the other arguments

    // The option's value, or empty when it was not given.
    std::string Get(const std::string& name) const;
    // Reports a missing option on standard error; true when all are present.
    bool Require(std::initializer_list<const char*> names) const;
    // The number given as --name, kept in [min, max]; `value` is left as it
    // is when the option is absent. False (reported) when it is not such a
    // number.
    bool Number(const std::string& name, std::int64_t min, std::int64_t max,
                std::int64_t& value) const;
    // Reads an input file; a missing or unreadable file, a folder, or an
    // empty file unless `may_be_empty`, is reported by name and gives false.
    bool ReadFile(const std::string& path, std::string& out, bool may_be_empty = false) const;
    // Writes an output file whole, by a temporary name; false (reported) when
    // it could not be written, or when `bytes` is empty unless `may_be_empty`:
    // a step that found nothing to write leaves the old file as it was.
    bool WriteFile(const std::string& path, const std::string& bytes,
                   bool may_be_empty = false) const;
    // Prints "langdata STEP: " and the Windows-1250 text as UTF-8.
    void Say(const std::string& cp1250) const;
};

using StepFn = int (*)(const StepArgs& args);

struct StepEntry {
    const char* name;
    const char* usage;
    StepFn run;
    std::vector<std::string_view> options; // the options it takes
};

int RunFormsStep(const StepArgs& args);
int RunPrepareStep(const StepArgs& args);
int RunDictionaryStep(const StepArgs& args);
int RunContextsStep(const StepArgs& args);

} // namespace velunia::language
