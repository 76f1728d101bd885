// What saving costs the frame: the game stores the coin total after every sold
// bale (about one a frame while selling). Side by side, each change timed on
// its own so that the tail shows (counters p99_us and max_us):
// - the old path: one SQLite commit per change on the frame, synchronous=FULL;
// - the SQLite file store as it is now: one commit per change, synchronous=NORMAL;
// - the cached store the game saves through: memory on the frame, the commits
//   on its writer thread;
// and the cached integer read that per-frame code uses.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/PlayerState.h"
#include "platform/sqlite/CachedPreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace {

std::string FreshFile(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "hayfield-bench-prefs";
    std::filesystem::create_directories(dir);
    const auto file = dir / name;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return file.string();
}

// Times each call of `set` alone and reports the tail of the frame-side cost.
template <class Set>
void TimeEachChange(benchmark::State& state, Set&& set) {
    std::vector<double> us;
    us.reserve(1 << 16);
    float money = 0.f;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        set(money += 1.f);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(us.begin(), us.end());
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
}

// The save as the game did it before the cached store: a commit per change, FULL.
void BM_OldFrameSaveFull(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(FreshFile("full.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE prefs "
                 "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, kind, value) VALUES ('money', 1, ?1) ON "
                       "CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    TimeEachChange(state, [upsert](float money) {
        sqlite3_bind_double(upsert, 1, money);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_OldFrameSaveFull);

void BM_FileStoreSetNormal(benchmark::State& state) {
    SqlitePreferenceStore store(FreshFile("normal.sqlite"));
    TimeEachChange(state, [&store](float money) { store.SetFloat("money", money); });
}
BENCHMARK(BM_FileStoreSetNormal);

void BM_CachedStoreSet(benchmark::State& state) {
    CachedPreferenceStore store(FreshFile("cached.sqlite"));
    TimeEachChange(state, [&store](float money) { store.SetFloat("money", money); });
    store.Flush();
}
BENCHMARK(BM_CachedStoreSet);

void BM_CachedGetValue(benchmark::State& state) {
    SqlitePreferenceStore store(":memory:");
    PlayerState::Reset();
    PlayerState::SetStore(&store);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerState::GetSawSpeed());
    PlayerState::Reset();
}
BENCHMARK(BM_CachedGetValue);

}  // namespace

BENCHMARK_MAIN();
