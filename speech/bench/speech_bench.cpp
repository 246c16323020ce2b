// speech-bench: every answer of the question file shorter than 400
// characters (the ones the assistant speaks), synthesised in this process by
// our front end, concatenation and WAV file, and by libespeak-ng.
//
//   speech-bench --data DIR --knowledge FILE [benchmark flags]
//
// Prints Google Benchmark's table, then how many times faster ours is: with
// the engine kept open (as the assistant keeps it), and opened afresh for
// every pass over the answers.
#include <benchmark/benchmark.h>
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/temp_dir.h"
#include "speech/speak_text.h"
#include "speech/speech_engine.h"
#include "speech/tools/knowledge_texts.h"
#include "text/codepage.h"

namespace {

using namespace velunia;

constexpr std::size_t kSpokenAnswerMax = 400; // longer answers are shown, not spoken

std::vector<std::string> g_answers; // Windows-1250
std::string g_data;
std::string g_out;

void BM_VeluniaSpeak(benchmark::State& state) {
    SpeechEngine engine;
    const SpeechResult opened = engine.Open(g_data, g_out);
    if (!opened.ok()) {
        state.SkipWithError(opened.message.c_str());
        return;
    }
    std::size_t ms = 0;
    for (auto _ : state) {
        for (const std::string& answer : g_answers) {
            const SpokenText spoken = SpeakText(engine, answer);
            if (!spoken.result.ok()) {
                state.SkipWithError(spoken.result.message.c_str());
                return;
            }
            ms += spoken.duration_ms;
        }
    }
    state.counters["speech_s/iter"] =
        static_cast<double>(ms) / 1000.0 / static_cast<double>(state.iterations());
}

// The same with a freshly opened engine for every pass: the index is loaded
// and every segment read from the sound file and unscrambled again.
void BM_VeluniaSpeakFreshEngine(benchmark::State& state) {
    std::size_t ms = 0;
    for (auto _ : state) {
        SpeechEngine engine;
        const SpeechResult opened = engine.Open(g_data, g_out);
        if (!opened.ok()) {
            state.SkipWithError(opened.message.c_str());
            return;
        }
        for (const std::string& answer : g_answers) {
            const SpokenText spoken = SpeakText(engine, answer);
            if (!spoken.result.ok()) {
                state.SkipWithError(spoken.result.message.c_str());
                return;
            }
            ms += spoken.duration_ms;
        }
    }
    state.counters["speech_s/iter"] =
        static_cast<double>(ms) / 1000.0 / static_cast<double>(state.iterations());
}

std::vector<short>* g_espeak_samples = nullptr;

int CollectSamples(short* wav, int count, espeak_EVENT*) {
    if (wav != nullptr && count > 0 && g_espeak_samples != nullptr)
        g_espeak_samples->insert(g_espeak_samples->end(), wav, wav + count);
    return 0;
}

void BM_EspeakSynth(benchmark::State& state) {
    std::vector<std::string> utf8;
    for (const std::string& answer : g_answers)
        utf8.push_back(Cp1250ToUtf8(answer));
    std::vector<short> samples;
    g_espeak_samples = &samples;
    std::size_t total = 0;
    for (auto _ : state) {
        for (const std::string& text : utf8) {
            samples.clear();
            espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr);
            espeak_Synchronize();
            total += samples.size();
        }
    }
    g_espeak_samples = nullptr;
    state.counters["speech_s/iter"] =
        static_cast<double>(total) / 22050.0 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_VeluniaSpeak)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VeluniaSpeakFreshEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EspeakSynth)->Unit(benchmark::kMillisecond);

// The console table, and each benchmark's time per iteration kept for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv) {
    std::string knowledge;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--data" || a == "--knowledge") && i + 1 < argc) {
            (a == "--data" ? g_data : knowledge) = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (g_data.empty() || knowledge.empty()) {
        std::cerr << "usage: speech-bench --data DIR --knowledge FILE [benchmark flags]\n";
        return 2;
    }
    std::string bytes;
    if (ReadWholeFile(knowledge, bytes) != FileStatus::kOk) {
        std::cerr << "speech-bench: cannot read " << knowledge << "\n";
        return 1;
    }
    for (const voice::KnowledgeEntry& e :
         voice::ParseQuestionFile(voice::SourceTextToCp1250(bytes)))
        if (e.answer.size() < kSpokenAnswerMax) g_answers.push_back(e.answer);
    // The utterance files go to a folder of this run's own, removed at the end.
    const ScopedTempDir out("speech-bench");
    if (!out.ok()) {
        std::cerr << "speech-bench: no temporary folder\n";
        return 1;
    }
    g_out = out.str();

    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0 ||
        espeak_SetVoiceByName("ro") != EE_OK) {
        std::cerr << "speech-bench: libespeak-ng has no Romanian voice\n";
        return 1;
    }
    espeak_SetSynthCallback(CollectSamples);

    int bench_argc = static_cast<int>(rest.size());
    benchmark::Initialize(&bench_argc, rest.data());
    std::cout << g_answers.size() << " answers shorter than " << kSpokenAnswerMax
              << " characters\n";
    RatioReporter reporter; // plain table: no colour codes in logs
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    espeak_Terminate();

    const double theirs = reporter.seconds["BM_EspeakSynth"];
    for (const char* ours : {"BM_VeluniaSpeak", "BM_VeluniaSpeakFreshEngine"}) {
        const double seconds = reporter.seconds[ours];
        if (seconds > 0 && theirs > 0)
            std::printf("libespeak-ng / %s: %.1f times the time (target: at least 20)\n", ours,
                        theirs / seconds);
    }
    return 0;
}
