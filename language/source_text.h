// Plain sentences out of the formats in which Debian packages carry Romanian
// text: translated messages, Mozilla language packs, manual pages and HTML.
//
// All work on UTF-8 and return plain UTF-8 lines; what cannot be read as
// prose (markup, format placeholders, menu accelerators) is dropped so that the
// words around it stay whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velunia::language {

// One translated message: its lines without markup, placeholders such as
// "%s", "%1$d", "%(name)s", "{ $count }", "$(ARG1)" or "%PRODUCTNAME", and
// without the accelerator marks "_", "~" and "&" written inside words.
std::vector<std::string> MessageLines(std::string_view message);

// The message values of a Fluent (.ftl) file.
std::vector<std::string> FluentMessages(std::string_view file);

// The values of a Java-style .properties file, \uXXXX escapes decoded.
std::vector<std::string> PropertiesMessages(std::string_view file);

// The text lines of a manual page in troff source: request lines dropped
// except the font and heading macros whose arguments are text, escapes
// removed.
std::vector<std::string> TroffLines(std::string_view file);

// The text of an HTML page, one line per source line, tags and entities
// removed.
std::vector<std::string> HtmlLines(std::string_view file);

} // namespace velunia::language
