// Speed of the knowledge road on the built program folder (build/app/ unless
// VELUNIA_DATA names another): the pre-analysis of the whole question table
// that the main dialog runs when it opens (target: 20 ms), and one question
// through restoration, annotation and answer choice (target: 1 ms), cycling
// through the questions of data/knowledge/evaluare.txt.
//
//   build/bin/semnif-bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "restore/restore_service.h"
#include "text/case_fold.h"
#include "text/codepage.h"
#include "knowledge/semnif_knowledge.h"

namespace velunia {
namespace {

class QuietSink final : public MessageSink {
  public:
    void Show(std::string_view text, std::string_view, MessageKind) override {
        std::cerr << "semnif-bench: " << Cp1250ToUtf8(text) << "\n";
    }
};

// Everything loaded once, as at start-up.
struct Loaded {
    QuietSink messages;
    RestoreService restorer{messages};
    SemanticKnowledge knowledge{messages};
    std::vector<std::string> questions; // Windows-1250, typed without diacritics

    Loaded() {
        const char* env = std::getenv("VELUNIA_DATA");
        const std::string dir = env ? env : VELUNIA_BENCH_APP_DIR;
        // A benchmark on missing data would measure nothing: it stops here.
        const auto fail = [&](std::string_view what) {
            std::cerr << "semnif-bench: " << dir << ": " << Cp1250ToUtf8(what) << "\n";
            std::exit(1);
        };
        const SemnifStatus index = knowledge.OpenSemanticVocabulary(dir);
        if (index != SemnifStatus::kOk) fail(SemnifStatusMessage(index));
        const ContextLoadStatus context = restorer.Load(dir);
        if (context != ContextLoadStatus::kOk) fail(ContextLoadStatusName(context));
        knowledge.AttachContext(restorer.loader());
        const QuestionFileResult question_file = knowledge.LoadQuestionFile(dir);
        if (question_file.status != QuestionFileStatus::kOk) fail(question_file.message);
        std::ifstream in(VELUNIA_BENCH_QUESTIONS);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            questions.push_back(Utf8ToCp1250(line.substr(tab + 1)));
        }
    }
};

Loaded& Data() {
    static Loaded loaded;
    return loaded;
}

void BM_PreAnalyseQuestionTable(benchmark::State& state) {
    Loaded& data = Data();
    if (data.knowledge.table().empty()) {
        state.SkipWithError("no question table: build the data first");
        return;
    }
    for (auto _ : state) {
        data.knowledge.PreAnalyseQuestionTable();
        benchmark::DoNotOptimize(data.knowledge.table().At(1)->word_count);
    }
    state.counters["questions"] = static_cast<double>(data.knowledge.table().count());
}
BENCHMARK(BM_PreAnalyseQuestionTable)->Unit(benchmark::kMillisecond);

void BM_OneQuestionThroughTheRoad(benchmark::State& state) {
    Loaded& data = Data();
    if (data.questions.empty() || data.knowledge.table().empty()) {
        state.SkipWithError("no questions or no question table");
        return;
    }
    data.knowledge.PreAnalyseQuestionTable();
    std::size_t next = 0;
    int answered = 0;
    for (auto _ : state) {
        std::string stripped = data.questions[next];
        next = (next + 1) % data.questions.size();
        StripDiacritics(stripped);
        const std::string restored = data.restorer.Check(stripped).text;
        const SemanticMeaningsResult meanings = data.knowledge.AnnotateQuestion(restored);
        const AnswerChoiceResult choice = data.knowledge.ChooseAnswer(meanings.meanings);
        answered += choice.result() >= 1;
        benchmark::DoNotOptimize(answered);
    }
}
BENCHMARK(BM_OneQuestionThroughTheRoad)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velunia

BENCHMARK_MAIN();
