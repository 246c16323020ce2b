/*
 * Turns a Windows-1250 text into UTF-8 for the terminal: CR LF pairs first become single LFs, then
 * the cedilla letters are swapped for their comma-below forms.
 */
#include "app/terminal/terminal_io.h"

#include "text/codepage.h"

namespace velunia::terminal {

std::string TerminalText(std::string_view cp1250) {
    std::string text;
    for (std::size_t i = 0; i < cp1250.size(); ++i) {
        // The CR is dropped only when an LF follows it; a lone CR is kept.
        if (cp1250[i] == '\r' && i + 1 < cp1250.size() && cp1250[i + 1] == '\n') continue;
        text += cp1250[i];
    }
    std::string utf8 = Cp1250ToUtf8(text);
    struct Swap {
        std::string_view cedilla, comma;
    };
    static constexpr Swap kSwaps[] = {
        {"\xC5\x9F", "\xC8\x99"}, // ş -> ș
        {"\xC5\xA3", "\xC8\x9B"}, // ţ -> ț
        {"\xC5\x9E", "\xC8\x98"}, // Ş -> Ș
        {"\xC5\xA2", "\xC8\x9A"}, // Ţ -> Ț
    };
    for (const Swap& s : kSwaps) {
        // The cedilla and comma forms are both two bytes long, so the search goes on just past the
        // replacement and never meets it again.
        for (std::size_t at = utf8.find(s.cedilla); at != std::string::npos;
             at = utf8.find(s.cedilla, at + s.comma.size())) {
            utf8.replace(at, s.cedilla.size(), s.comma);
        }
    }
    return utf8;
}

} // namespace velunia::terminal
