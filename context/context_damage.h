// Whether the context data of a program folder is whole enough to answer
// with. A cut or spoiled context.dat still loads "something" (the loader
// keeps what it read), and a short sabcuv.dat still opens; both would leave
// every question unanswered without a word, so start-up checks them and
// names the damaged file.
#pragma once

#include <string>
#include <string_view>

#include "context/context_data.h"

namespace velunia {

enum class [[nodiscard]] ContextDamage : int {
    kNone = 0,
    kNoCounts,        // the file ends before its six counts (empty or cut at once)
    kBadCounts,       // the counts are not numbers: noise, or not enciphered
    kSectionEnded,    // a section has fewer lines than its count
    kEmptyExpression, // an empty expression line stopped the reading
    kEmptyDictionary, // the word-form dictionary has no record
};

const char* ContextDamageName(ContextDamage damage);

// Judges a finished load of context.dat. A file that could not be opened
// is not judged here: the loader has shown its own message for it.
ContextDamage CheckContextData(ContextLoadStatus status, const ContextTables& tables);

// The Windows-1250 sentence that names context.dat and says what is wrong;
// empty for kNone.
std::string ContextDamageMessage(ContextDamage damage);

} // namespace velunia
