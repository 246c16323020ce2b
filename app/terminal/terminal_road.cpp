/*
 * Sets up the question road for the terminal commands: messages go to standard error, and
 * LoadOrSay loads the folder's knowledge before the road is used.
 */
#include "app/terminal/terminal_road.h"

#include <iostream>
#include <string>

#include "app/terminal/terminal_io.h"

namespace velunia::terminal {

// The caption comes first when there is one, so "velunia: CAPTION: TEXT"; the kind of message is
// ignored.
void StderrMessageSink::Show(std::string_view text, std::string_view caption, MessageKind) {
    std::cerr << "velunia: ";
    if (!caption.empty()) std::cerr << TerminalText(caption) << ": ";
    std::cerr << TerminalText(text) << "\n";
}

// The queue's folder is never written while the client number is 0.
TerminalRoad::TerminalRoad()
    : knowledge_(messages_), queue_("."), client_(0), road_(knowledge_, server_, queue_, client_) {}

bool TerminalRoad::LoadOrSay(std::string_view directory) {
    std::string why;
    // LoadAll fills `why` when it fails; it is printed in UTF-8.
    if (knowledge_.LoadAll(directory, why)) return true;
    std::cerr << "velunia: " << TerminalText(why) << "\n";
    return false;
}

} // namespace velunia::terminal
