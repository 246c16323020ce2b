/*
 * Routes loader and road messages to message boxes by kind; data errors ignore the caption.
 */
#include "app/message_box_sink_win.h"

#include "app/message_boxes_win.h"

#include <windows.h>

#include <string>

namespace velunia {

void MessageBoxSink::Show(std::string_view text, std::string_view caption, MessageKind kind) {
    // Copies are needed because MessageBoxA takes null-terminated strings.
    std::string t(text), c(caption);
    switch (kind) {
    case MessageKind::kDataError:
        // The caption is dropped: this box always says "Eroare".
        ShowDataFileWarningBox(t.c_str());
        break;
    case MessageKind::kError:
        ::MessageBoxA(nullptr, t.c_str(), c.c_str(), MB_ICONERROR);
        break;
    case MessageKind::kWarning:
        ::MessageBoxA(nullptr, t.c_str(), c.c_str(), MB_ICONWARNING);
        break;
    }
}

} // namespace velunia
