// The cost of the store on the frame: the game saves an owner's keys after every change, so one
// save of a setting's worth of keys must be far below a 33 ms frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/sqlite_store.hpp"

namespace {

std::filesystem::path TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv_bench_store_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return std::filesystem::path(pattern) / "quelvar.db";
}

// One owner's save: every key of the owner written, one of them changed (the game writes all of
// them; only the changed one reaches the disk).
void BM_SaveAfterOneChange(benchmark::State& state) {
    const std::filesystem::path path = TempStore();
    auto store = qv::SqliteStore::Open(path);
    const int keys = int(state.range(0));
    for (int k = 0; k < keys; ++k) store->SetInt("static:key" + std::to_string(k), 0);
    store->Save();
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int k = 0; k < keys; ++k) store->SetInt("static:key" + std::to_string(k), k == 0 ? value : 0);
        benchmark::DoNotOptimize(store->Save());
    }
    store.reset();
    std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_SaveAfterOneChange)->Arg(21)->Arg(43)->Unit(benchmark::kMicrosecond);

// Start-up: open the file, check it and read every value.
void BM_Open(benchmark::State& state) {
    const std::filesystem::path path = TempStore();
    {
        auto store = qv::SqliteStore::Open(path);
        for (int k = 0; k < 43; ++k) store->SetString("static:key" + std::to_string(k), std::string(64, 'v'));
        store->Save();
    }
    for (auto _ : state) benchmark::DoNotOptimize(qv::SqliteStore::Open(path));
    std::filesystem::remove_all(path.parent_path());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
