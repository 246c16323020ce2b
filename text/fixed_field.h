// Blank-padded text fields.
//
// Many of the system's texts are fixed-width fields of single-byte
// Windows-1250 text padded on the right with blanks: 24-character words,
// 240-character questions, 512-character paths. "Length" always means the
// length without the trailing blanks. Inside the program such fields are kept
// as std::string of exactly the declared width; these helpers make and read
// them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/trim.h"

namespace velunia {

// The field without its trailing blanks (tabs are text in a field).
inline std::string_view TrimField(std::string_view field) { return TrimRight(field, " "); }

// Length of a field without its trailing blanks.
inline std::size_t FieldLength(std::string_view field) { return TrimField(field).size(); }

// `text` cut or blank-padded to exactly `width` bytes.
inline std::string PadField(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width < text.size() ? width : text.size()));
    out.resize(width, ' ');
    return out;
}

} // namespace velunia
