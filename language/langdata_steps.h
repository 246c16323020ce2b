// The steps of the `langdata` tool, one file each.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velunia::language {

struct StepArgs {
    std::map<std::string, std::string> options; // "--name value" without the dashes
    std::vector<std::string> files;             // the other arguments

    // The option's value, or empty when it was not given.
    std::string Get(const std::string& name) const;
    // Reports a missing option on standard error; true when all are present.
    bool Require(std::initializer_list<const char*> names) const;
};

using StepFn = int (*)(const StepArgs& args);

struct StepEntry {
    const char* name;
    const char* usage;
    StepFn run;
};

int RunFormsStep(const StepArgs& args);
int RunPrepareStep(const StepArgs& args);
int RunDictionaryStep(const StepArgs& args);
int RunContextsStep(const StepArgs& args);

} // namespace velunia::language
