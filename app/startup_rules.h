// Rules of the program's start-up and shell that need no window: the
// "/PROMO" switch, the program folder, the command of run-and-continue, the
// diacritic buttons' letter choice and the confirmation dialog's placement.
#pragma once

#include <string>
#include <string_view>

namespace velunia {

// True when the first command-line argument starts with "/PROMO" exactly
// (case-sensitive; "/PROMOX" matches too). The argument is read into a
// 20-character field, so only its first 20 bytes count.
bool IsPromoArgument(std::string_view firstArgument);

// The first argument of a Windows command line (the program name skipped,
// quotes honoured), cut to 20 bytes.
std::string FirstCommandArgument(std::string_view commandLine);

// A path split into its four pieces as the C run-time does: drive ("C:"),
// directory (with its trailing separator), file name, extension (with dot).
struct PathPieces {
    std::string drive, directory, name, extension;
};
PathPieces SplitPath(std::string_view path);

// The folder of a program path, ending in a separator: drive + directory.
std::string ProgramDirectory(std::string_view modulePath);

// Run-and-continue takes its command trimmed of blanks and zero-terminated in
// a 512-byte buffer; a command of 512 characters or more cannot be started.
constexpr int kRunCommandTooLong = -1;
int BuildRunCommand(std::string_view command, std::string& zeroTerminated);

// The five diacritic buttons in order: ă â î ş ţ.
constexpr int kDiacriticButtons = 5;
// The letter a diacritic button inserts (Windows-1250): the upper-case letter
// when Shift is down, or when Caps Lock is on and Shift is up; Shift inverts
// Caps Lock.
char DiacriticLetter(int button, bool shiftDown, bool capsLockOn);

struct Placement {
    int x, y, width, height;
};
// The confirmation dialog covers the middle of the question box: given the
// box's screen rectangle, where the dialog goes (pixels).
Placement ConfirmationPlacement(int boxLeft, int boxTop, int boxRight, int boxBottom);

} // namespace velunia
