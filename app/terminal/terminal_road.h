// The question road as the terminal commands run it: the knowledge of one
// program folder, messages on standard error, no server link yet and no
// client number, so a question that is not understood is neither delivered
// nor queued.
#pragma once

#include <string_view>

#include "app/road_ports.h"
#include "knowledge/question_knowledge.h"
#include "knowledge/question_road.h"
#include "text/message_sink.h"

namespace velunia::terminal {

// Messages the program would show in boxes, printed on stderr.
class StderrMessageSink final : public MessageSink {
  public:
    void Show(std::string_view text, std::string_view caption, MessageKind kind) override;
};

class TerminalRoad {
  public:
    TerminalRoad();
    TerminalRoad(const TerminalRoad&) = delete;
    TerminalRoad& operator=(const TerminalRoad&) = delete;

    // Loads the knowledge of `directory`; says why on standard error and
    // returns false when it holds none that is usable.
    bool LoadOrSay(std::string_view directory);

    QuestionRoad& road() { return road_; }
    QuestionKnowledge& knowledge() { return knowledge_; }

  private:
    StderrMessageSink messages_;
    QuestionKnowledge knowledge_;
    NoServerLink server_;
    FolderQuestionQueue queue_;
    FixedClientNumber client_;
    QuestionRoad road_;
};

} // namespace velunia::terminal
