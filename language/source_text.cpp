/*
 * Reduces translated messages, Fluent and .properties files, troff manual pages and HTML to
 * trimmed, non-empty UTF-8 lines of prose. Each file reader splits its input with SplitLines and
 * strips its own syntax (keys, variant labels, escapes, request lines, tags). It then hands what
 * is left to MessageLines or straight to AddNonEmpty. MessageLines removes markup, entities,
 * placeholders and accelerator marks, mostly replacing each dropped piece with one blank so
 * neighbouring words stay apart. DecodeEntity and AppendUtf8 serve both the message path and the
 * HTML path, and no state is kept between calls.
 */
#include "language/source_text.h"

#include <cctype>
#include <cstdint>

#include "text/trim.h"

namespace velunia::language {
namespace {

// The cast to unsigned char is needed because passing a negative char, such as a UTF-8 lead byte,
// to std::isalpha is undefined behaviour.
bool IsAsciiAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A byte that starts or continues a letter: ASCII letters and every byte of a
// multi-byte UTF-8 character (the Romanian letters among them).
bool IsLetterByte(char c) { return IsAsciiAlpha(c) || static_cast<unsigned char>(c) >= 0x80; }

// Writes cp as one to four UTF-8 bytes chosen by its range; for example U+0219 gives 0xC8 0x99.
// Callers keep cp at or below 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "&name;" and "&#N;" / "&#xN;"; unknown names become a blank.
std::size_t DecodeEntity(std::string_view s, std::size_t at, std::string& out) {
    // With no ';' within 10 bytes there is no entity: the '&' is copied and scanning resumes just
    // after it. On success the returned index is one past the ';', for example 5 for "&amp;" at 0.
    const std::size_t semi = s.find(';', at);
    if (semi == std::string_view::npos || semi - at > 10) {
        out += '&';
        return at + 1;
    }
    const std::string_view name = s.substr(at + 1, semi - at - 1);
    if (name == "amp")
        out += '&';
    else if (name == "lt")
        out += '<';
    else if (name == "gt")
        out += '>';
    else if (name == "quot")
        out += '"';
    else if (name == "apos")
        out += '\'';
    else if (!name.empty() && name[0] == '#') {
        // A numeric reference is decimal, or hexadecimal after "#x" or "#X"; "&#x21;" gives 2*16+1
        // = 33, which is '!'. Checking cp before each multiply keeps it within 32 bits, and any
        // bad digit turns the whole reference into a blank.
        std::uint32_t cp = 0;
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        for (std::size_t i = hex ? 2 : 1; i < name.size(); ++i) {
            const char c = name[i];
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(c))
                                  ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                  : -1;
            if (digit < 0 || cp > 0x10FFFF) {
                cp = ' ';
                break;
            }
            cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        // A reference with no digits, such as "&#;", or with value zero gives 0. Like a value past
        // U+10FFFF, it becomes a blank, so no NUL byte is written.
        if (cp == 0 || cp > 0x10FFFF) cp = ' ';
        AppendUtf8(out, cp);
    } else {
        // Named entities other than the five handled above, such as "&nbsp;", become a blank.
        out += ' ';
    }
    return semi + 1;
}

// Returns one entry per '\n'-separated piece, with a trailing '\r' dropped. The `<=` yields a
// final empty entry after a closing newline: "a\nb\n" gives "a", "b", "", and "" gives one empty
// line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// A printf conversion after "%": flags, width, precision, length, letter.
std::size_t SkipPrintfConversion(std::string_view s, std::size_t at) {
    // Skips a positional "$", flags, width and precision, then length modifiers, then one ASCII
    // conversion letter. For "%1$d" at 0 it returns 4; without a letter it stops after the
    // modifiers.
    std::size_t i = at + 1;
    while (i < s.size() &&
           (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '$' || s[i] == '-' ||
            s[i] == '+' || s[i] == '.' || s[i] == '#' || s[i] == '\'' || s[i] == '*'))
        ++i;
    while (i < s.size() && (s[i] == 'l' || s[i] == 'h' || s[i] == 'z' || s[i] == 'j' ||
                            s[i] == 't' || s[i] == 'L' || s[i] == 'q'))
        ++i;
    if (i < s.size() && IsAsciiAlpha(s[i])) return i + 1;
    return i;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Trims the line and drops it if blank, so callers may leave blanks wherever something was
// removed.
void AddNonEmpty(std::vector<std::string>& out, std::string_view line) {
    const std::string_view text = Trim(line);
    if (!text.empty()) out.emplace_back(text);
}

} // namespace

// Cleans the message byte by byte into `clean`, then splits and trims it. The checks run in a
// fixed order: tags, entities, accelerators, placeholders, then "\n" and "\t" escapes. Because
// entities come before accelerators, "&amp;" decodes to '&', while "&Editare", having no ';',
// loses its '&' as an accelerator.
std::vector<std::string> MessageLines(std::string_view message) {
    std::string clean;
    clean.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        const char c = message[i];
        const char next = i + 1 < message.size() ? message[i + 1] : '\0';
        // A start-of-message `prev` of ' ' lets an accelerator on the first byte qualify.
        const char prev = i > 0 ? message[i - 1] : ' ';
        if (c == '<') { // markup: <b>, </a>, <br/>
            // Only a '<' followed by a letter, '/' or '!' and closed within 200 bytes is a tag.
            // Otherwise, as in "a < b", it falls through and is copied.
            const std::size_t close = message.find('>', i);
            if (close != std::string_view::npos && close - i < 200 &&
                (IsAsciiAlpha(next) || next == '/' || next == '!')) {
                clean += ' ';
                i = close + 1;
                continue;
            }
        }
        // An entity needs a ';' within 10 bytes and no space before it, so "&x y;" stays literal.
        if (c == '&' && (IsAsciiAlpha(next) || next == '#') &&
            message.find(';', i) != std::string_view::npos && message.find(';', i) - i <= 10 &&
            message.find(' ', i) > message.find(';', i)) {
            i = DecodeEntity(message, i, clean);
            continue;
        }
        // Accelerator marks are dropped only before a letter byte and after a letter byte, a
        // blank, '(' or '"'. So "Deschide _fişierul" loses its '_', while "Ana & Ion" keeps its
        // '&'.
        if ((c == '_' || c == '~' || c == '&') && IsLetterByte(next) &&
            (IsLetterByte(prev) || prev == ' ' || i == 0 || prev == '(' || prev == '"')) {
            ++i; // menu accelerator
            continue;
        }
        if (c == '%') {
            // For "%(name)s" the conversion letter after ')' is removed too; with no ')' the rest
            // of the message is dropped.
            if (next == '(') { // %(name)s
                const std::size_t close = message.find(')', i);
                i = close == std::string_view::npos ? message.size()
                                                    : SkipPrintfConversion(message, close);
                clean += ' ';
                continue;
            }
            // SkipPrintfConversion takes the "%P" of "%PRODUCTNAME" as a conversion, then the loop
            // eats the remaining name characters and an optional closing '%'. Each placeholder
            // becomes one blank, so "Fişierul %s are" keeps three blanks between the two words.
            if (IsNameChar(next) || next == '-' || next == '.' || next == '*' || next == '\'') {
                std::size_t j = SkipPrintfConversion(message, i);
                while (j < message.size() && IsNameChar(message[j]))
                    ++j;                                          // %PRODUCTNAME
                if (j < message.size() && message[j] == '%') ++j; // %name%
                clean += ' ';
                i = j;
                continue;
            }
        }
        // An unclosed "$(", "${" or "$[" drops the rest of the message.
        if (c == '$' && (next == '(' || next == '{' || next == '[')) { // $(ARG1), ${name}
            const char closer = next == '(' ? ')' : next == '{' ? '}' : ']';
            const std::size_t close = message.find(closer, i);
            i = close == std::string_view::npos ? message.size() : close + 1;
            clean += ' ';
            continue;
        }
        // A brace group shorter than 80 bytes becomes a blank; a longer or unclosed '{' is copied.
        if (c == '{') { // { $name }, {0}
            const std::size_t close = message.find('}', i);
            if (close != std::string_view::npos && close - i < 80) {
                clean += ' ';
                i = close + 1;
                continue;
            }
        }
        // A written "\n" becomes a real newline, so it splits the message into lines below; "\t"
        // becomes a blank. Other backslashes stay.
        if (c == '\\' && (next == 'n' || next == 't')) {
            clean += next == 'n' ? '\n' : ' ';
            i += 2;
            continue;
        }
        clean += c == '\t' ? ' ' : c;
        ++i;
    }
    // Splitting comes after cleaning so that newlines made from "\n" escapes also separate lines.
    std::vector<std::string> lines;
    for (std::string& line : SplitLines(clean))
        AddNonEmpty(lines, line);
    return lines;
}

// Reads Fluent lines one at a time. Comments, closing '}' and selector lines containing "->" are
// skipped, and variant labels and the '*' default mark are cut. Unindented "id = value" lines and
// ".attr = value" lines keep what follows the first '=', while other indented lines pass whole as
// continuation text. MessageLines then drops placeables such as "{ $n }".
std::vector<std::string> FluentMessages(std::string_view file) {
    std::vector<std::string> out;
    for (const std::string& raw : SplitLines(file)) {
        std::string_view line = raw;
        const std::size_t b = line.find_first_not_of(" \t");
        if (b == std::string_view::npos) continue;
        line.remove_prefix(b);
        // line[0] exists because `b` found a non-blank byte.
        if (line[0] == '#' || line[0] == '}' || line.find("->") != std::string_view::npos) continue;
        if (line[0] == '*') line.remove_prefix(1);
        if (line[0] == '[') { // a variant of a select expression: "[one] text"
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) continue;
            line.remove_prefix(close + 1);
        } else if (b == 0 || line[0] == '.') { // "id = value" or ".attr = value"
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) continue;
            line.remove_prefix(eq + 1);
        }
        for (std::string& text : MessageLines(line))
            out.push_back(std::move(text));
    }
    return out;
}

std::vector<std::string> PropertiesMessages(std::string_view file) {
    std::vector<std::string> out;
    for (const std::string& raw : SplitLines(file)) {
        std::string_view line = raw;
        const std::size_t b = line.find_first_not_of(" \t");
        if (b == std::string_view::npos) continue;
        line.remove_prefix(b);
        if (line[0] == '#' || line[0] == '!') continue;
        const std::size_t eq = line.find_first_of("=:");
        if (eq == std::string_view::npos) continue;
        line.remove_prefix(eq + 1);
        std::string value;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 5 < line.size() + 0 && line[i + 1] == 'u') {
                std::uint32_t cp = 0;
                bool ok = i + 6 <= line.size();
                for (std::size_t k = i + 2; ok && k < i + 6; ++k) {
                    const char h = line[k];
                    if (!std::isxdigit(static_cast<unsigned char>(h))) {
                        ok = false;
                        break;
                    }
                    cp =
                        cp * 16 + static_cast<std::uint32_t>(
                                      std::isdigit(static_cast<unsigned char>(h))
                                          ? h - '0'
                                          : std::tolower(static_cast<unsigned char>(h)) - 'a' + 10);
                }
                if (ok) {
                    AppendUtf8(value, cp);
                    // Together with the loop's ++i, this steps over all six bytes of the escape.
                    i += 5;
                    continue;
                }
            }
            value += line[i];
        }
        // Mozilla writes the plural forms of one message separated by ";".
        std::size_t start = 0;
        // The `<=` sends the piece after the last ';' too. An empty value becomes one empty piece,
        // which MessageLines drops.
        while (start <= value.size()) {
            std::size_t semi = value.find(';', start);
            if (semi == std::string::npos) semi = value.size();
            for (std::string& text :
                 MessageLines(std::string_view(value).substr(start, semi - start)))
                out.push_back(std::move(text));
            start = semi + 1;
        }
    }
    return out;
}

// Keeps text lines and the arguments of the listed font and heading macros and drops every other
// request line. Quotes and escapes are removed before trimming.
std::vector<std::string> TroffLines(std::string_view file) {
    std::vector<std::string> out;
    for (const std::string& raw : SplitLines(file)) {
        std::string_view line = raw;
        if (!line.empty() && (line[0] == '.' || line[0] == '\'')) {
            // Only the macros whose arguments are running text.
            static constexpr std::string_view kTextMacros[] = {
                ".SH", ".SS", ".B ", ".I ", ".BR", ".RB", ".IR", ".RI", ".BI", ".IB", ".SM", ".SB"};
            // ".B " and ".I " carry their blank so that a request such as ".IP" is not taken for
            // ".I".
            bool text = false;
            for (std::string_view m : kTextMacros)
                if (line.substr(0, m.size()) == m) {
                    text = true;
                    break;
                }
            if (!text) continue;
            const std::size_t sp = line.find(' ');
            // A text macro without an argument, such as a bare ".SH", gives no line.
            if (sp == std::string_view::npos) continue;
            line.remove_prefix(sp + 1);
        }
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Every '"' is dropped, in text lines too.
            if (c == '"') continue; // macro argument quotes
            // Plain bytes are copied, and so is a backslash at the very end of the line.
            if (c != '\\' || i + 1 >= line.size()) {
                text += c;
                continue;
            }
            const char e = line[++i];
            // A backslash-quote starts a comment and the rest of the line is dropped, so "Text \-a
            // \" x" gives "Text -a".
            if (e == '"') break; // comment to the end of the line
            if (e == '-' || e == 'e') {
                text += e == '-' ? '-' : '\\';
                continue;
            }
            // Zero-width escapes vanish; \space, \~ and \0 become a blank.
            if (e == '&' || e == 'c' || e == '|' || e == '^' || e == '%') continue;
            if (e == ' ' || e == '~' || e == '0') {
                text += ' ';
                continue;
            }
            // \f, \s, \* and \n start their name one byte after the escape letter, while \( and \[
            // start it at that letter. After an optional sign, "(xx" takes two bytes, "[...]" runs
            // to ']', \s takes digits, and otherwise one byte is the name: "\fB" skips "B" and
            // "\(aq" skips "aq". Glyphs and strings leave a blank, fonts and sizes nothing.
            if (e == 'f' || e == 's' || e == '*' || e == 'n' || e == '(' || e == '[') {
                // \fB \f(CW \f[B] \s-1 \*(Tm \(em \[em]: font, size, strings, glyphs.
                std::size_t j = i + (e == '(' || e == '[' ? 0 : 1);
                if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
                if (j < line.size() && line[j] == '(')
                    j += 3;
                else if (j < line.size() && line[j] == '[') {
                    const std::size_t close = line.find(']', j);
                    j = close == std::string_view::npos ? line.size() : close + 1;
                } else if (e == 's') {
                    while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j])))
                        ++j;
                } else {
                    ++j;
                }
                if (e == '(' || e == '[' || e == '*') text += ' ';
                // j may run past the end after "(xx", so it is clamped. One is subtracted because
                // the loop's ++i advances.
                i = (j > line.size() ? line.size() : j) - 1;
                continue;
            }
        }
        AddNonEmpty(out, text);
    }
    return out;
}

// Walks the page once: each tag becomes a blank, script and style bodies are skipped, entities go
// through DecodeEntity and tabs become blanks. The text is then split and trimmed like messages. A
// '<' with no later '>' ends the text.
std::vector<std::string> HtmlLines(std::string_view file) {
    std::string text;
    text.reserve(file.size());
    for (std::size_t i = 0; i < file.size();) {
        if (file[i] == '<') {
            const std::size_t close = file.find('>', i);
            if (close == std::string_view::npos) break;
            // Scripts and styles carry no prose.
            const std::string_view tag = file.substr(i, close - i);
            for (std::string_view skip :
                 {std::string_view("<script"), std::string_view("<style")}) {
                // For "<script" or "<style", the scan jumps to the start of the matching
                // "</script" or "</style", and the next check removes that closing tag as an
                // ordinary tag. With no closing tag, the rest of the file is dropped.
                if (tag.substr(0, skip.size()) == skip) {
                    const std::string end = "</" + std::string(skip.substr(1));
                    const std::size_t stop = file.find(end, close);
                    i = stop == std::string_view::npos ? file.size() : stop;
                    break;
                }
            }
            if (i < file.size() && file[i] == '<') {
                text += ' ';
                i = file.find('>', i) + 1;
            }
            continue;
        }
        // Unlike MessageLines, every '&' goes to DecodeEntity, which copies it when no ';' follows
        // within 10 bytes.
        if (file[i] == '&') {
            i = DecodeEntity(file, i, text);
            continue;
        }
        text += file[i] == '\t' ? ' ' : file[i];
        ++i;
    }
    std::vector<std::string> out;
    for (std::string& line : SplitLines(text))
        AddNonEmpty(out, line);
    return out;
}

} // namespace velunia::language
