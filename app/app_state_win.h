// Values that start-up fills and the dialogs read, process-wide.
#pragma once

#include "text/message_sink.h"
#include "vocab/voc_file.h"
#include "win/win_handle.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace velunia {

struct AppState {
    HINSTANCE instance = nullptr;
    // Ends in a separator; made the current directory at start-up, so data
    // files are opened by bare name (the folder's name may hold any letter).
    std::wstring programFolder;
    HFONT dialogFont = nullptr;      // created once, never deleted
    std::int32_t clientNumber = 0;   // 0: none known, nothing is queued
    MessageSink* messages = nullptr; // message boxes, for the loaders and the road
    // Made at start-up and never destroyed: destructors running after the VOC
    // layer's own would close files it no longer knows.
    class QuestionKnowledge* knowledge = nullptr;
    ScopedVocFile semanticDictionary;     // sabcuv.dat, open for the whole run
    std::int32_t semanticDictionaryN = 0; // its record count N
    // The one-instance mutex, held until the process ends: App() is never
    // destroyed, so this owner never closes it before then.
    UniqueHandle instanceMutex;
};

AppState& App();

} // namespace velunia
