// A whole level as the headless game plays it with the autopilot, from the menu to the end screen:
// how fast the frames go and what steady play takes from the heap.
//
// Steady play is every frame of the run from five seconds in (by then the pools are filled and both
// tile copies have had their first frame) up to the end screen. Allocations are counted on this thread only:
// the ad network, the review flow and the SQLite store's writer have threads of their own. Each level
// plays on the memory store and on the SQLite store the game keeps on disk, in a fresh folder.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include "app/Autopilot.h"
#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/SaveTool.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "monsters/Kinds.h"
#include "platform/storage/SqlitePreferences.h"
#include "run/SwipeController.h"

namespace {

thread_local bool t_counting = false;
std::atomic<long long> g_allocations{0};
// LEVEL_BENCH_TRACE=1 prints the call stack of every steady-play allocation to stderr.
const bool g_trace = std::getenv("LEVEL_BENCH_TRACE") != nullptr;

void Trace() {
    t_counting = false;  // backtrace() may allocate on its first call
    void* frames[32];
    int n = backtrace(frames, 32);
    static const char kRule[] = "---- allocation in a steady frame\n";
    (void)!write(2, kRule, sizeof kRule - 1);
    backtrace_symbols_fd(frames, n, 2);
    t_counting = true;
}

}  // namespace

void* operator new(std::size_t n) {
    if (t_counting) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_trace) Trace();
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace dl {
namespace {

// Seeds whose runs play each task kind: digits, letters, colours, phrases.
struct SeededKind {
    uint64_t seed;
    const char* kind;
};
constexpr SeededKind kRuns[] = {{2024, "digits"}, {1, "letters"}, {3, "colours"}, {5, "phrases"}};
// With all 18 monster kinds unlocked, the seeds the end-to-end level test plays.
constexpr SeededKind kAllKindsRuns[] = {{1, "letters, all kinds"}, {4, "colours, all kinds"}};
constexpr long long kMaxFrames = 60 * 60 * 15;
// The run's first five seconds: the pools are filled and both tile copies have had their first frame.
constexpr long long kWarmUpFrames = 300;

struct Level {
    long long frames = 0;  // menu to end screen
    long long steadyFrames = 0;
    long long steadyAllocations = 0;
    long long allocatingFrames = 0;
    bool ended = false;
};

// The saved record with every monster kind unlocked, as `dreadlanes save encode` writes it.
const std::string& EveryKindUnlocked() {
    static const std::string data = [] {
        std::string json = R"({"coins":0,"random":1,"enemy":[)";
        for (size_t i = 0; i < dl::MonsterIds().size(); ++i)
            json += (i ? ",\"" : "\"") + std::string(dl::MonsterIds()[i]) + "\"";
        json += "]}";
        MemoryPreferences none;
        std::istringstream in(json);
        std::ostringstream out, err;
        if (RunSaveTool("encode", none, in, out, err) != 0) std::abort();
        std::string d = out.str();
        while (!d.empty() && (d.back() == '\n' || d.back() == '\r')) d.pop_back();
        return d;
    }();
    return data;
}

Level PlayOn(IPreferences& prefs, uint64_t seed, bool measure) {
    Game game(prefs);
    game.world().random().Seed(seed);
    HeadlessDriver driver(game);
    driver.SetAutoplay(true);

    Level l;
    long long runFrames = 0;
    while (driver.frames() < kMaxFrames) {
        const bool inRun = SwipeController::Instance.get() != nullptr;
        runFrames = inRun ? runFrames + 1 : 0;
        const bool steady = measure && runFrames > kWarmUpFrames;
        long long before = 0;
        if (steady) {
            before = g_allocations.load(std::memory_order_relaxed);
            t_counting = true;
        }
        driver.Step(1);
        if (steady) {
            t_counting = false;
            long long made = g_allocations.load(std::memory_order_relaxed) - before;
            ++l.steadyFrames;
            l.steadyAllocations += made;
            l.allocatingFrames += made > 0;
        }
        if (Autopilot::Look() != Autopilot::Outcome::Playing) break;
    }
    l.frames = driver.frames();
    l.ended = Autopilot::Look() == Autopilot::Outcome::Ended;
    return l;
}

enum class Store { Memory, Sqlite };

// A fresh data folder, gone again with the level.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "level-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Plays one level; when `measure` is set, counts what each steady frame allocates.
Level Play(uint64_t seed, bool measure, bool allKinds, Store store) {
    std::optional<DataFolder> folder;
    std::unique_ptr<IPreferences> prefs;
    if (store == Store::Sqlite) {
        folder.emplace();
        auto opened = SqlitePreferences::Open(folder->path());
        if (!opened) std::abort();
        prefs = std::move(*opened.value);
    } else {
        prefs = std::make_unique<MemoryPreferences>();
    }
    prefs->SetInt(dl::keys::kPlayed, 3);  // a returning player: no tutorial stop
    if (allKinds) prefs->SetString(dl::keys::kData, EveryKindUnlocked());
    Level l = PlayOn(*prefs, seed, measure);
    prefs.reset();  // the store's last commit before its folder goes
    return l;
}

const char* Name(Store store) {
    return store == Store::Sqlite ? "sqlite" : "memory";
}

void TimeLevels(benchmark::State& state, const SeededKind& run, bool allKinds, Store store) {
    state.SetLabel(std::string(run.kind) + ", " + Name(store));
    long long frames = 0;
    for (auto _ : state) {
        Level l = Play(run.seed, false, allKinds, store);
        if (!l.ended) state.SkipWithError("the autopilot did not reach the end screen");
        frames += l.frames;
        benchmark::DoNotOptimize(l);
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

// One level with every steady frame's allocations counted; the timing of this one is not the point.
void CountAllocations(benchmark::State& state, const SeededKind& run, bool allKinds, Store store) {
    state.SetLabel(std::string(run.kind) + ", " + Name(store));
    Level l;
    for (auto _ : state) l = Play(run.seed, true, allKinds, store);
    if (!l.ended) state.SkipWithError("the autopilot did not reach the end screen");
    state.counters["steady_frames"] = static_cast<double>(l.steadyFrames);
    state.counters["allocs_per_frame"] =
        l.steadyFrames ? static_cast<double>(l.steadyAllocations) / static_cast<double>(l.steadyFrames) : 0;
    state.counters["allocating_frames"] = static_cast<double>(l.allocatingFrames);
}

// Every benchmark of the binary: the starting kinds and every kind out (their behaviours, models
// and part clips in play), timed and counted, on the memory store and on the SQLite store, as the
// game plays on disk with every save handed to the writer (its thread and commits count in the
// process's CPU).
struct Suite {
    const char* name;
    std::span<const SeededKind> runs;
    bool allKinds;
    Store store;
    bool countAllocations;
};
constexpr Suite kSuites[] = {
    {"BM_Level", kRuns, false, Store::Memory, false},
    {"BM_LevelAllocations", kRuns, false, Store::Memory, true},
    {"BM_LevelAllKinds", kAllKindsRuns, true, Store::Memory, false},
    {"BM_LevelAllKindsAllocations", kAllKindsRuns, true, Store::Memory, true},
    {"BM_LevelSqlite", kRuns, false, Store::Sqlite, false},
    {"BM_LevelSqliteAllocations", kRuns, false, Store::Sqlite, true},
    {"BM_LevelAllKindsSqliteAllocations", kAllKindsRuns, true, Store::Sqlite, true},
};

void RegisterAll() {
    for (const Suite& suite : kSuites)
        for (std::size_t i = 0; i < suite.runs.size(); ++i) {
            const SeededKind& run = suite.runs[i];
            const std::string name = std::string(suite.name) + "/" + std::to_string(i);
            auto* b = benchmark::RegisterBenchmark(name.c_str(), [suite, &run](benchmark::State& state) {
                if (suite.countAllocations)
                    CountAllocations(state, run, suite.allKinds, suite.store);
                else
                    TimeLevels(state, run, suite.allKinds, suite.store);
            });
            b->Unit(benchmark::kMillisecond);
            if (suite.countAllocations)
                b->Iterations(1);
            else
                b->MeasureProcessCPUTime();
        }
}

}  // namespace
}  // namespace dl

int main(int argc, char** argv) {
    dl::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
