// What a saved write costs: the game stores the coin total after every sold bale
// (about one a frame while selling), so the durable write must stay well under
// a frame. Side by side: our store (WAL, synchronous=FULL), the same write with
// synchronous=NORMAL (durable against a killed app, not a power cut), and the
// cached integer read that per-frame code uses.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "core/PlayerState.h"
#include "platform/sqlite/SqlitePreferenceStore.h"

namespace {

std::string FreshFile(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "hayfield-bench-prefs";
    std::filesystem::create_directories(dir);
    const auto file = dir / name;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return file.string();
}

void BM_StoreSetFloatFull(benchmark::State& state) {
    SqlitePreferenceStore store(FreshFile("full.sqlite"));
    float money = 0.f;
    for (auto _ : state) store.SetFloat("money", money += 1.f);
}
BENCHMARK(BM_StoreSetFloatFull);

void BM_RawSetFloatNormal(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(FreshFile("normal.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs "
                 "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, kind, value) VALUES ('money', 1, ?1) ON "
                       "CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    double money = 0.0;
    for (auto _ : state) {
        sqlite3_bind_double(upsert, 1, money += 1.0);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSetFloatNormal);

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
