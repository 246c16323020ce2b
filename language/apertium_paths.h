// Word forms and analyses out of a compiled lexical transducer, dumped as
// text (one "from to input output weight" arc or one "state weight" final
// state per tab-separated line, sections divided by "--").
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velunia::language {

// Calls `visit(surface, analysis)` for every path of every acyclic section;
// a section with a cycle (the pattern section for numbers and addresses) is
// skipped, since its paths have no end. Epsilon ("ε" or "@0@") adds nothing.
// Returns the number of sections skipped.
int WalkTransducerPaths(
    std::string_view dump,
    const std::function<void(const std::string& surface, const std::string& analysis)>& visit);

} // namespace velunia::language
