// Clitic tails: "-mi", "-ti-as", ... written after a verb with a hyphen. The
// tail says which grammatical form the verb must take, and is itself written
// with its own diacritics.
#pragma once

#include <string_view>

namespace velunia {

struct CliticTail {
    // The class tag (8 characters) a candidate's class field must begin with,
    // and the one tried when none has it (empty when there is no second).
    std::string_view classTag;
    std::string_view fallbackTag;
    // The tail as written with diacritics (Windows-1250).
    std::string_view spelling;
};

// The tail's group; null when `tail` (lower case, from its hyphen on) belongs
// to none and stays as typed.
const CliticTail* FindCliticTail(std::string_view tail);

} // namespace velunia
