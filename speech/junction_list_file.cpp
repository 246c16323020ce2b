/*
 * Writes and reads the junction list's fixed-width columns: a blank-padded name field, then
 * right-aligned numbers. The parser reads each line as a name up to the first blank, then at most
 * two numbers, the duration and then the start, in milliseconds.
 */
#include "speech/junction_list_file.h"

#include <algorithm>
#include <charconv>

#include "speech/wav_header.h"

namespace velunia {

std::uint64_t SoundBytesToMs(std::uint64_t bytes) { return bytes * 1000 / kVoiceBytesPerSecond; }

std::string JunctionListNameField(std::string_view name) {
    // Longer names are cut to the column width and shorter ones are padded with blanks.
    std::string field(name.substr(0, std::min(name.size(), kJunctionListNameWidth)));
    field.resize(kJunctionListNameWidth, ' ');
    return field;
}

std::string JunctionListNumberField(std::uint64_t value) {
    std::string digits = std::to_string(value);
    // A number wider than its column keeps only its lowest digits, so every field is exactly the
    // column width.
    if (digits.size() > kJunctionListNumberWidth)
        digits.erase(0, digits.size() - kJunctionListNumberWidth);
    return std::string(kJunctionListNumberWidth - digits.size(), ' ') + digits;
}

std::vector<JunctionTiming> ParseJunctionList(std::string_view text) {
    std::vector<JunctionTiming> timings;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::size_t blank = line.find(' ');
        // Empty lines, a lone "\r", and lines that begin with a blank are skipped; a line with a
        // name alone gives both timings as 0.
        if (blank == 0 || line.empty()) continue;
        JunctionTiming timing;
        timing.name = std::string(line.substr(0, blank));
        std::string_view rest =
            blank == std::string_view::npos ? std::string_view() : line.substr(blank);
        std::uint32_t* fields[] = {&timing.duration_ms, &timing.start_ms};
        for (std::uint32_t* field : fields) {
            const std::size_t digits = rest.find_first_not_of(' ');
            if (digits == std::string_view::npos) break;
            rest.remove_prefix(digits);
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), *field);
            // A field that does not parse, such as "-1", or that overflows 32 bits, such as
            // 4294967296, becomes 0; parsing goes on at the next blank, and any words after the
            // second number are ignored.
            if (ec != std::errc()) *field = 0;
            const std::size_t next = rest.find(' ');
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        }
        timings.push_back(std::move(timing));
    }
    return timings;
}

} // namespace velunia
