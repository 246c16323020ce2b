// UTF-8 text in tests: narrow literals are compiled to Windows-1250, so texts
// that a function reads as UTF-8 are written as u8 literals.
#pragma once

#include <string>

namespace velunia::language {

inline std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

} // namespace velunia::language
