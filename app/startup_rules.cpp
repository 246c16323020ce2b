/*
 * Keeps start-up rules as plain string and number functions that hold no state. The argument that
 * FirstCommandArgument returns is what IsPromoArgument tests, SplitPath's pieces build
 * ProgramDirectory, and BuildRunCommand prepares the buffer that RunProgram passes to
 * CreateProcessA.
 */
#include "app/startup_rules.h"

#include "text/fixed_field.h"

namespace velunia {

namespace {
// One width serves two purposes: FirstCommandArgument cuts the argument to it, and IsPromoArgument
// looks only inside it.
constexpr std::size_t kArgumentField = 20;
// A trimmed command of 511 characters plus its terminator fills the buffer exactly.
constexpr std::size_t kRunCommandBuffer = 512;
} // namespace

bool IsPromoArgument(std::string_view firstArgument) {
    // "/PROMO" has 6 characters, so cutting the argument to 20 first never changes the answer.
    return firstArgument.substr(0, kArgumentField).starts_with("/PROMO");
}

std::string FirstCommandArgument(std::string_view commandLine) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < commandLine.size() && (commandLine[i] == ' ' || commandLine[i] == '\t'))
            ++i;
    };
    auto takeToken = [&] {
        std::string token;
        bool quoted = false;
        for (; i < commandLine.size(); ++i) {
            char c = commandLine[i];
            // Quotes toggle quoting and are dropped, even in mid-token: a"b c" gives the single
            // token ab c.
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (!quoted && (c == ' ' || c == '\t')) break;
            token += c;
        }
        return token;
    };
    skipBlanks();
    // The program name is read only to get past it; its token is thrown away.
    takeToken(); // the program itself
    skipBlanks();
    std::string argument = takeToken();
    // A 24-digit argument keeps only its first 20 characters.
    if (argument.size() > kArgumentField) argument.resize(kArgumentField);
    return argument;
}

PathPieces SplitPath(std::string_view path) {
    PathPieces p;
    // A drive is taken only when the second character is a colon, as in "C:".
    if (path.size() >= 2 && path[1] == ':') {
        p.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    // Either slash counts, and the directory keeps its trailing separator.
    std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        p.directory = std::string(path.substr(0, slash + 1));
        path.remove_prefix(slash + 1);
    }
    // The dot is searched only after the directory is removed, so "\a.b\prog.tar.exe" gives the
    // name "prog.tar" and the extension ".exe".
    std::size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos) {
        p.extension = std::string(path.substr(dot));
        path = path.substr(0, dot);
    }
    p.name = std::string(path);
    return p;
}

std::string ProgramDirectory(std::string_view modulePath) {
    PathPieces p = SplitPath(TrimField(modulePath));
    return std::string(TrimField(p.drive)) + std::string(TrimField(p.directory));
}

int BuildRunCommand(std::string_view command, std::string& zeroTerminated) {
    std::string_view trimmed = TrimField(command);
    if (trimmed.size() >= kRunCommandBuffer) return kRunCommandTooLong;
    zeroTerminated.assign(trimmed);
    // The terminator becomes part of the string's size, so 511 characters give a size of 512.
    zeroTerminated.push_back('\0');
    return 0;
}

char DiacriticLetter(int button, bool shiftDown, bool capsLockOn) {
    static constexpr char kLower[kDiacriticButtons] = {'\xE3', '\xE2', '\xEE', '\xBA', '\xFE'};
    static constexpr char kUpper[kDiacriticButtons] = {'\xC3', '\xC2', '\xCE', '\xAA', '\xDE'};
    if (button < 0 || button >= kDiacriticButtons) return '\0';
    // Upper case is chosen when exactly one of the two is set: Shift with Caps Lock gives the
    // lower-case table.
    bool upper = shiftDown != capsLockOn;
    return upper ? kUpper[button] : kLower[button];
}

Placement ConfirmationPlacement(int boxLeft, int boxTop, int boxRight, int boxBottom) {
    int width = boxRight - boxLeft;
    int height = boxBottom - boxTop;
    // A box narrower than 35 pixels gives no width at all rather than a
    // negative one; the buttons are then clipped, never moved.
    int dialogWidth = width > 35 ? width - 35 : 0;
    // A box of (100,400)-(600,480) has width 500 and height 80, giving x 110, y 410, width 465 and
    // height 77.
    return Placement{boxLeft + 10, boxTop + height / 2 - 30, dialogWidth, 77};
}

} // namespace velunia
