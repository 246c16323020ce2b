// Diacritics restoration as the program uses it: the context data loaded once
// at start-up, then one call per question.
//
//   RestoreService service(sink);          // process-wide
//   service.Load(programDirectory);        // start-up, shows its own messages
//   service.Check(stripped).text;          // per question
#pragma once

#include <memory>
#include <string_view>

#include "restore/diacritics_restorer.h"
#include "restore/trace_sink.h"
#include "restore/voc_code_finder.h"
#include "context/context_data.h"
#include "text/message_sink.h"

namespace velunia {

class RestoreService {
  public:
    explicit RestoreService(MessageSink& messages);
    ~RestoreService();
    RestoreService(const RestoreService&) = delete;
    RestoreService& operator=(const RestoreService&) = delete;

    // Loads context.dat and opens the VOC files of `directory` (empty: the
    // current folder). Once; a second call does nothing and returns kOk.
    // Restoration works with whatever was loaded, even after a fault.
    ContextLoadStatus Load(std::string_view directory);

    // The question dialog's check on a text stripped of its diacritics (a text
    // of 2000 characters or more comes back unchanged).
    RestoreResult Check(std::string_view stripped);
    // The same without the length limit.
    RestoreResult Restore(std::string_view stripped);

    void SetTrace(TraceSink* trace);
    const RestoreCounters& totals() const;

    // The loaded tables and open VOC files (sabcuv.dat, the semantic classes
    // and the upper-case codes serve the semantic meanings).
    const ContextLoader& loader() const { return loader_; }

  private:
    MessageSink& messages_;
    ContextLoader loader_;
    bool loaded_ = false;
    std::unique_ptr<VocCodeFinder> finder_;
    std::unique_ptr<DiacriticsRestorer> restorer_;
    TraceSink* trace_ = nullptr;
};

} // namespace velunia
