#include "language/langdata_steps.h"

#include <iostream>

namespace velunia::language {

std::string StepArgs::Get(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
}

bool StepArgs::Require(std::initializer_list<const char*> names) const {
    bool ok = true;
    for (const char* n : names) {
        if (!options.count(n)) {
            std::cerr << "langdata: lipseşte --" << n << "\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace velunia::language
