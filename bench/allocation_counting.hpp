#pragma once
// Counts every heap allocation of the program that includes this (once): the global allocator is
// replaced (Bullet's memory comes from it too).
// Where they come from is told by AllocationStacks.
#include "allocation_stacks.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace qv::bench {

inline std::atomic<long long> gAllocations{0};

inline void* Counted(std::size_t size) {
    ++gAllocations;
    AllocationStacks::Record();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
inline void* CountedAligned(std::size_t size, std::align_val_t align) {
    ++gAllocations;
    AllocationStacks::Record();
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
// The main of every benchmark program.
inline int RunBenchmarks(int argc, char** argv) {
    AllocationStacks::Instance();  // made before counting starts, written after everything else
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reports the allocations of the timed loop, per iteration, as the counter "allocs_per_frame".
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(gAllocations.load()) {}
    ~AllocationCounter() {
        state_.counters["allocs_per_frame"] =
            benchmark::Counter(double(gAllocations.load() - start_), benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& state_;
    long long start_;
};

}  // namespace qv::bench

void* operator new(std::size_t size) { return qv::bench::Counted(size); }
void* operator new[](std::size_t size) { return qv::bench::Counted(size); }
void* operator new(std::size_t size, std::align_val_t a) { return qv::bench::CountedAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return qv::bench::CountedAligned(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return qv::bench::Counted(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return qv::bench::Counted(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
