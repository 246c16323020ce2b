/*
 * Owns a ContextLoader and the DiacriticsRestorer built from it. The constructor builds a restorer
 * on the still-empty tables with no finder, so Check works before Load. Load runs once; it builds
 * a VocCodeFinder only when the expression index and store are present, then replaces the restorer
 * and reapplies the trace. Check, Restore and totals all go to the current restorer.
 */
#include "restore/restore_service.h"

namespace velunia {

RestoreService::RestoreService(MessageSink& messages) : messages_(messages), loader_(messages) {
    restorer_ = std::make_unique<DiacriticsRestorer>(loader_.tables(), nullptr, messages_);
}

RestoreService::~RestoreService() = default;

ContextLoadStatus RestoreService::Load(std::string_view directory) {
    // loaded_ is set before loading, so a failed load is not retried either.
    if (loaded_) return ContextLoadStatus::kOk;
    loaded_ = true;
    const ContextLoadStatus status = loader_.Load(directory);
    const ContextVocabularies& v = loader_.vocabularies();
    finder_.reset();
    if (v.indexLoaded && v.expressionStore.get() != 0)
        finder_ = std::make_unique<VocCodeFinder>(v.expressionIndex, v.expressionStore.get(),
                                                  v.expressionStoreN);
    // The rules are prepared from the tables as they now are.
    restorer_ = std::make_unique<DiacriticsRestorer>(loader_.tables(), finder_.get(), messages_);
    // The new restorer would not otherwise have the sink passed to SetTrace earlier.
    restorer_->SetTrace(trace_);
    return status;
}

RestoreResult RestoreService::Check(std::string_view stripped) {
    return restorer_->Check(stripped);
}

RestoreResult RestoreService::Restore(std::string_view stripped) {
    return restorer_->Restore(stripped);
}

void RestoreService::SetTrace(TraceSink* trace) {
    trace_ = trace;
    restorer_->SetTrace(trace);
}

const RestoreCounters& RestoreService::totals() const { return restorer_->totals(); }

} // namespace velunia
