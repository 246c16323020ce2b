// Speed of the question road's diacritics step: restoring a long Romanian
// text, and loading context.dat with a full dictionary.
//
//   restore-bench --data DIR --prose FILE [benchmark options]
// DIR holds context.dat, sabcuv.dat and the expression vocabulary; FILE is
// UTF-8 prose (scripts/bench-restore.sh makes both).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/path.h"
#include "restore/restore_service.h"
#include "text/case_fold.h"
#include "text/codepage.h"
#include "context/context_data.h"

namespace velunia {
namespace {

std::string g_data_dir;
std::string g_prose; // Windows-1250, stripped of its diacritics

// Made and loaded in main, and gone before the program's statics are.
RestoreService* g_service = nullptr;

RestoreService& Service() { return *g_service; }

void BM_RestoreProse(benchmark::State& state) {
    RestoreService& service = Service();
    RestoreCounters counters;
    for (auto _ : state) {
        RestoreResult r = service.Restore(g_prose);
        counters = r.counters;
        benchmark::DoNotOptimize(r.text.data());
    }
    state.counters["words"] = static_cast<double>(counters.words);
    state.counters["ambiguous"] = static_cast<double>(counters.decided + counters.undecided);
    state.counters["decided"] = static_cast<double>(counters.decided);
    state.counters["words_per_second"] = benchmark::Counter(
        static_cast<double>(counters.words), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RestoreProse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same prose one question at a time: lines of at most 240 characters.
void BM_RestoreQuestions(benchmark::State& state) {
    RestoreService& service = Service();
    std::vector<std::string> questions;
    std::size_t start = 0;
    while (start < g_prose.size()) {
        std::size_t end = std::min(g_prose.size(), start + 240);
        if (end < g_prose.size()) {
            const std::size_t blank = g_prose.rfind(' ', end);
            if (blank != std::string::npos && blank > start) end = blank;
        }
        questions.push_back(g_prose.substr(start, end - start));
        start = end + 1;
    }
    long words = 0;
    for (auto _ : state) {
        words = 0;
        for (const std::string& q : questions) {
            RestoreResult r = service.Check(q);
            words += r.counters.words;
            benchmark::DoNotOptimize(r.text.data());
        }
    }
    state.counters["questions"] = static_cast<double>(questions.size());
    state.counters["words_per_second"] = benchmark::Counter(
        static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RestoreQuestions)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// context.dat alone, from its file: decipher, six sections, dictionary block.
void BM_LoadContextFile(benchmark::State& state) {
    const std::string path = JoinPath(g_data_dir, kContextFileName);
    std::int32_t records = 0;
    for (auto _ : state) {
        SilentMessageSink silent;
        ContextLoader loader(silent);
        std::ifstream in(path, std::ios::binary);
        if (loader.LoadContextStream(in) != ContextLoadStatus::kOk)
            state.SkipWithError("context.dat did not load");
        records = loader.tables().dictionary.count();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
}
BENCHMARK(BM_LoadContextFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Everything the program does at start-up for this step, VOC files included.
void BM_LoadAll(benchmark::State& state) {
    for (auto _ : state) {
        SilentMessageSink silent;
        ContextLoader loader(silent);
        benchmark::DoNotOptimize(loader.Load(g_data_dir));
    }
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace velunia

int main(int argc, char** argv) {
    std::vector<char*> rest = {argv[0]};
    std::string prose_path;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) {
            velunia::g_data_dir = argv[++i];
        } else if (a == "--prose" && i + 1 < argc) {
            prose_path = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (velunia::g_data_dir.empty() || prose_path.empty()) {
        std::cerr << "Folosire: restore-bench --data DOSAR --prose FISIER [optiuni benchmark]\n";
        return 2;
    }
    std::string prose;
    if (velunia::ReadWholeFile(prose_path, prose) != velunia::FileStatus::kOk) {
        std::cerr << "restore-bench: " << prose_path << ": nu se poate citi\n";
        return 1;
    }
    velunia::g_prose = velunia::Utf8ToCp1250(prose);
    velunia::StripDiacritics(velunia::g_prose);
    velunia::SilentMessageSink silent;
    velunia::RestoreService service(silent);
    const velunia::ContextLoadStatus status = service.Load(velunia::g_data_dir);
    if (status != velunia::ContextLoadStatus::kOk) {
        std::cerr << "restore-bench: " << velunia::ContextLoadStatusName(status) << "\n";
        return 1;
    }
    velunia::g_service = &service;
    int rest_argc = static_cast<int>(rest.size());
    benchmark::Initialize(&rest_argc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
