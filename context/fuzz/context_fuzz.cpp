// libFuzzer target: any bytes read as context.dat (context_fuzz.h says how).
// The loading and the look-ups in what it loaded must end in a status, never
// in a crash, a hang or a read outside a record. Built and run by
// scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "context/context_cipher.h"
#include "context/context_data.h"
#include "context/fuzz/context_fuzz.h"
#include "text/message_sink.h"

namespace {

using namespace velunia;

// Plain lines, each cut to what the reader keeps, enciphered as the tool that
// makes context.dat would.
std::string Encipher(std::string_view plain) {
    ContextLineWriter writer;
    while (!plain.empty()) {
        const std::size_t end = plain.find('\n');
        std::string_view line = plain.substr(0, end);
        plain = end == std::string_view::npos ? std::string_view() : plain.substr(end + 1);
        writer.Add(line.substr(0, kContextLineLimit));
    }
    return writer.bytes();
}

void LookUp(const ContextTables& tables) {
    const WordFormDictionary& dictionary = tables.dictionary;
    for (std::int32_t i = 0; i < dictionary.count() && i < 64; ++i) {
        const WordFormDictionary::Range range = dictionary.Find(dictionary.Key(i));
        for (std::int32_t r = range.first; r < range.first + range.count; ++r) {
            // Every record of a range must be one of the loaded ones.
            if (r < 0 || r >= dictionary.count()) __builtin_trap();
            static_cast<void>(dictionary.Form(r));
            static_cast<void>(dictionary.ClassText(r));
        }
    }
    if (dictionary.allocated()) static_cast<void>(dictionary.Find("zzz"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream in(data[0] == kContextFuzzPlain ? Encipher(rest) : std::string(rest));
    SilentMessageSink messages;
    ContextLoader loader(messages);
    static_cast<void>(loader.LoadContextStream(in));
    LookUp(loader.tables());
    return 0;
}
