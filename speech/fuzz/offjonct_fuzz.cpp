// libFuzzer target: any bytes read as offjonct.txt. Every line must give a
// named timing or be skipped, never a crash, a hang or a read outside the
// text. Built and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "speech/junction_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const velunia::JunctionTiming& timing : velunia::ParseJunctionList(text)) {
        // A name is the text before a blank on one line.
        if (timing.name.empty() || timing.name.find_first_of(" \n") != std::string_view::npos)
            __builtin_trap();
    }
    return 0;
}
