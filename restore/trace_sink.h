// The trace of the expression search: every decision step appends a line.
// The Windows program may show it in a window; tests and the terminal keep it
// as text. No trace is kept unless a sink is set.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velunia {

class TraceSink {
  public:
    virtual ~TraceSink() = default;
    // One line, Windows-1250, without its line end.
    virtual void AddLine(std::string_view line) = 0;
};

// The lines as one text, each ended by CR LF, as a trace window holds them.
// Like the window (read back with a limit of 29000 characters) it keeps at
// most kTraceTextLimit characters: a line that no longer fits is dropped.
inline constexpr std::size_t kTraceTextLimit = 29000;

class TextTrace final : public TraceSink {
  public:
    void AddLine(std::string_view line) override {
        if (text_.size() + line.size() + 2 > kTraceTextLimit) return;
        text_.append(line);
        text_.append("\r\n");
    }
    const std::string& text() const { return text_; }
    void Clear() { text_.clear(); }

  private:
    std::string text_;
};

} // namespace velunia
