// The road of one question in text, as the main dialog runs it: the typed
// text stripped of its diacritics and restored, then (with the text the user
// settles on) annotated with its semantic meanings, the best entry of the
// question table chosen and its answer taken.
//
// Texts are Windows-1250 here; the commands convert at the terminal's edge.
#pragma once

#include "app/terminal/terminal_io.h"

#include <string>
#include <string_view>

#include "restore/restore_service.h"
#include "text/message_sink.h"
#include "knowledge/semnif_knowledge.h"

namespace velunia::terminal {

// What the persona says when no entry matches.
inline constexpr std::string_view kNoAnswerText = "Reformula\xFEi, v\xE3 rog!!";
// What she asks when the restored text differs from the typed one.
inline constexpr std::string_view kCorrectionPrompt = "A\xFEi dorit s\xE3 scrie\xFEi :";

struct RoadAnswer {
    SemanticMeaningsResult meanings;
    int result = 0;     // AnswerChoice's: matches, or a negative code
    int id = 0;         // the chosen question's id; 0 when none
    std::string answer; // its answer, CR LF lines; empty when none
};

class QuestionRoad {
  public:
    explicit QuestionRoad(MessageSink& messages);

    // Loads everything from the program folder `directory`: context data and
    // the VOC files, SEMNIF.VOC, intrebari.txt, then the pre-analysis of the
    // question table. Faults are shown on the sink as the program shows them;
    // false (with `why`, Windows-1250) when the folder holds no usable knowledge.
    bool Load(std::string_view directory, std::string& why);
    // Load, saying why on standard error when it fails (the commands' start).
    bool LoadOrSay(std::string_view directory);

    // The typed text with every diacritic stripped, trimmed, and restored.
    std::string Restore(std::string_view typed);
    // Whether the dialog would ask to confirm `restored` for `typed`.
    static bool Differs(std::string_view typed, std::string_view restored);

    RoadAnswer Answer(std::string_view question) const;

    const SemanticKnowledge& knowledge() const { return knowledge_; }

  private:
    RestoreService restorer_;
    SemanticKnowledge knowledge_;
};


// Messages the program would show in boxes, printed on stderr.
class StderrMessageSink final : public MessageSink {
  public:
    void Show(std::string_view text, std::string_view caption, MessageKind kind) override;
};

} // namespace velunia::terminal
