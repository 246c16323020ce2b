// The VOC store against GDBM, side by side on the same 100,000 keys: 30-byte
// upper-case words (the keys of the semantic word dictionary) with 20 to 200
// data bytes, both files in the page cache. Each benchmark counts one
// operation as one item, so items per second compare directly.
// VOCAB_BENCH_DIR sets the folder of the files, VOCAB_BENCH_RECORDS the
// record count R of the VOC files (default 50000).
//
// The keys to look up are laid end to end in visiting order, so that the
// benchmark's own key handling costs the same little for both stores.
#include <benchmark/benchmark.h>
#include <gdbm.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/path.h"
#include "vocab/voc_file.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_store.h"

namespace {

using namespace velunia;

constexpr std::size_t kKeys = 100000;
constexpr int kKeyLength = 30;
// Two keys per record on average: the records are a little over half full,
// as a hashed file is usually sized.
constexpr std::int32_t kVocRecords = 50000;

struct Dataset {
    std::vector<std::string> keys;   // 30 bytes each
    std::string packed;              // the keys end to end, in visiting order
    std::string packed_absent;       // the absent keys likewise
    std::vector<std::string> data;   // 20..200 bytes (even), per key
    std::vector<std::string> absent; // keys that are not stored
    std::vector<std::string> other;  // replacement data, 20..200 bytes
    std::vector<std::size_t> order;  // a random visiting order
};

std::string Word(std::mt19937& rng) {
    std::string w(4 + rng() % 11, ' ');
    for (char& c : w)
        c = static_cast<char>('A' + rng() % 26);
    w.resize(kKeyLength, ' ');
    return w;
}

std::string Data(std::mt19937& rng) {
    std::string d(20 + 2 * (rng() % 91), '\0');
    for (char& c : d)
        c = static_cast<char>(rng());
    return d;
}

const Dataset& Set() {
    static const Dataset set = [] {
        Dataset s;
        std::mt19937 rng(1234567);
        std::set<std::string> seen;
        while (s.keys.size() < kKeys) {
            std::string w = Word(rng);
            if (seen.insert(w).second) s.keys.push_back(w);
        }
        while (s.absent.size() < kKeys) {
            std::string w = Word(rng);
            if (seen.insert(w).second) s.absent.push_back(w);
        }
        for (std::size_t i = 0; i < kKeys; ++i)
            s.data.push_back(Data(rng));
        for (std::size_t i = 0; i < kKeys; ++i)
            s.other.push_back(Data(rng));
        s.order.resize(kKeys);
        for (std::size_t i = 0; i < kKeys; ++i)
            s.order[i] = i;
        std::shuffle(s.order.begin(), s.order.end(), rng);
        for (std::size_t i : s.order)
            s.packed += s.keys[i];
        for (std::size_t i : s.order)
            s.packed_absent += s.absent[i];
        return s;
    }();
    return set;
}

std::string Folder() {
    static const std::string dir = [] {
        const char* env = std::getenv("VOCAB_BENCH_DIR");
        std::filesystem::path p =
            env != nullptr ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
        p /= "vocab-bench-" + std::to_string(::getpid());
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return dir;
}

datum Datum(const std::string& s) {
    return {const_cast<char*>(s.data()), static_cast<int>(s.size())};
}

// ---- the VOC store --------------------------------------------------------

struct VocFile {
    std::string path;
    ScopedVocFile file;
    std::int32_t n = 0;

    void Create(const std::string& name) {
        path = JoinPath(Folder(), name);
        std::filesystem::remove(path);
        const char* env = std::getenv("VOCAB_BENCH_RECORDS");
        const std::int32_t records = env != nullptr ? std::atoi(env) : kVocRecords;
        if (VocCreate(name, Folder(), records) != VocFileStatus::kOk) std::abort();
        VocOpened o = FileOpen(path);
        if (o.status != VocFileStatus::kOk) std::abort();
        file.Reset(o.handle);
        n = o.n;
    }
    VocStatus Put(const std::string& key, const std::string& data) {
        return VocWrite(key + data, kKeyLength, n, file.get(), kVocHashText).status;
    }
};

VocFile* NewFilledVoc(const std::string& name) {
    auto* v = new VocFile;
    v->Create(name);
    const Dataset& s = Set();
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (v->Put(s.keys[i], s.data[i]) != VocStatus::kOk) std::abort();
    }
    return v;
}

// Read benchmarks and replacements use files of their own, so that the
// replacements (which move values about) do not change what the reads see.
VocFile& FilledVoc() {
    static VocFile* f = NewFilledVoc("filled.voc");
    return *f;
}

VocFile& ReplacedVoc() {
    static VocFile* f = NewFilledVoc("replaced.voc");
    return *f;
}

// ---- GDBM -----------------------------------------------------------------

struct GdbmFile {
    std::string path;
    GDBM_FILE db = nullptr;

    void Create(const std::string& name) {
        Close();
        path = JoinPath(Folder(), name);
        std::filesystem::remove(path);
        db = gdbm_open(path.c_str(), 0, GDBM_NEWDB | GDBM_NOLOCK, 0644, nullptr);
        if (db == nullptr) std::abort();
    }
    void Close() {
        if (db != nullptr) gdbm_close(db);
        db = nullptr;
    }
    int Put(const std::string& key, const std::string& data) {
        return gdbm_store(db, Datum(key), Datum(data), GDBM_REPLACE);
    }
};

GdbmFile* NewFilledGdbm(const std::string& name) {
    auto* g = new GdbmFile;
    g->Create(name);
    const Dataset& s = Set();
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (g->Put(s.keys[i], s.data[i]) != 0) std::abort();
    }
    return g;
}

GdbmFile& FilledGdbm() {
    static GdbmFile* f = NewFilledGdbm("filled.gdbm");
    return *f;
}

GdbmFile& ReplacedGdbm() {
    static GdbmFile* f = NewFilledGdbm("replaced.gdbm");
    return *f;
}

// ---- reads ----------------------------------------------------------------

void BM_VocReadPresent(benchmark::State& state) {
    const Dataset& s = Set();
    VocFile& f = FilledVoc();
    std::string buffer;
    std::size_t i = 0;
    for (auto _ : state) {
        buffer.assign(s.packed, (i++ % kKeys) * kKeyLength, kKeyLength);
        const VocReadResult r = VocRead(buffer, kKeyLength, f.n, f.file.get(), kVocHashText);
        if (r.status != VocStatus::kOk) state.SkipWithError("VOC read failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GdbmReadPresent(benchmark::State& state) {
    const Dataset& s = Set();
    GdbmFile& g = FilledGdbm();
    std::size_t i = 0;
    for (auto _ : state) {
        datum key{const_cast<char*>(s.packed.data() + (i++ % kKeys) * kKeyLength), kKeyLength};
        datum d = gdbm_fetch(g.db, key);
        if (d.dptr == nullptr) state.SkipWithError("GDBM fetch failed");
        benchmark::DoNotOptimize(d.dptr);
        std::free(d.dptr);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_VocReadAbsent(benchmark::State& state) {
    const Dataset& s = Set();
    VocFile& f = FilledVoc();
    std::string buffer;
    std::size_t i = 0;
    for (auto _ : state) {
        buffer.assign(s.packed_absent, (i++ % kKeys) * kKeyLength, kKeyLength);
        const VocReadResult r = VocRead(buffer, kKeyLength, f.n, f.file.get(), kVocHashText);
        if (r.status != VocStatus::kNotFound) state.SkipWithError("VOC found an absent key");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GdbmReadAbsent(benchmark::State& state) {
    const Dataset& s = Set();
    GdbmFile& g = FilledGdbm();
    std::size_t i = 0;
    for (auto _ : state) {
        datum key{const_cast<char*>(s.packed_absent.data() + (i++ % kKeys) * kKeyLength),
                  kKeyLength};
        datum d = gdbm_fetch(g.db, key);
        if (d.dptr != nullptr) state.SkipWithError("GDBM found an absent key");
        benchmark::DoNotOptimize(d.dptr);
    }
    state.SetItemsProcessed(state.iterations());
}

// ---- writes ---------------------------------------------------------------

// One iteration fills a new file with all the keys.
void BM_VocInsert(benchmark::State& state) {
    const Dataset& s = Set();
    for (auto _ : state) {
        state.PauseTiming();
        VocFile f;
        f.Create("insert.voc");
        state.ResumeTiming();
        for (std::size_t i = 0; i < kKeys; ++i) {
            if (f.Put(s.keys[i], s.data[i]) != VocStatus::kOk)
                state.SkipWithError("VOC insert failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeys));
}

void BM_GdbmInsert(benchmark::State& state) {
    const Dataset& s = Set();
    for (auto _ : state) {
        state.PauseTiming();
        GdbmFile g;
        g.Create("insert.gdbm");
        state.ResumeTiming();
        for (std::size_t i = 0; i < kKeys; ++i) {
            if (g.Put(s.keys[i], s.data[i]) != 0) state.SkipWithError("GDBM insert failed");
        }
        state.PauseTiming();
        g.Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeys));
}

// Present keys get new data of another length, in random order.
void BM_VocReplace(benchmark::State& state) {
    const Dataset& s = Set();
    VocFile& f = ReplacedVoc();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t at = s.order[i % kKeys];
        const std::string& data = (i / kKeys) % 2 == 0 ? s.other[at] : s.data[at];
        ++i;
        if (f.Put(s.keys[at], data) != VocStatus::kOk) state.SkipWithError("VOC replace failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GdbmReplace(benchmark::State& state) {
    const Dataset& s = Set();
    GdbmFile& g = ReplacedGdbm();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t at = s.order[i % kKeys];
        const std::string& data = (i / kKeys) % 2 == 0 ? s.other[at] : s.data[at];
        ++i;
        if (g.Put(s.keys[at], data) != 0) state.SkipWithError("GDBM replace failed");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_VocReadPresent);
BENCHMARK(BM_GdbmReadPresent);
BENCHMARK(BM_VocReadAbsent);
BENCHMARK(BM_GdbmReadAbsent);
BENCHMARK(BM_VocInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GdbmInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VocReplace);
BENCHMARK(BM_GdbmReplace);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Set(); // build the data before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
