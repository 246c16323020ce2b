// Where the expression search reports: faults of the rules go to the message
// sink (each distinct message once per log, so a bad rule met for several
// words of one question is reported once), steps go to the trace when one is
// set.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "restore/trace_sink.h"
#include "text/message_sink.h"

namespace velunia {

inline constexpr std::string_view kRuleErrorCaption = "Velunia Virtuala";

class DecisionLog {
  public:
    DecisionLog(MessageSink& messages, TraceSink* trace) : messages_(messages), trace_(trace) {}

    bool tracing() const { return trace_ != nullptr; }
    void Trace(std::string_view line) {
        if (trace_) trace_->AddLine(line);
    }
    // A fault of the rule data, shown with the error icon.
    void RuleError(std::string_view text) {
        if (shown_.insert(std::string(text)).second)
            messages_.Show(text, kRuleErrorCaption, MessageKind::kError);
    }

  private:
    MessageSink& messages_;
    TraceSink* trace_;
    std::set<std::string> shown_;
};

} // namespace velunia
