#include "engine/core/small_object_pool.hpp"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// The system's heap, counted.
class CountedHeap final : public std::pmr::memory_resource {
public:
    size_t refills = 0;

private:
    void* do_allocate(size_t bytes, size_t alignment) override {
        ++refills;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, size_t bytes, size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

struct Pool {
    static constexpr size_t kLargestBlock = 16 * 1024;
    CountedHeap heap;
    // Blocks up to 16 KiB are pooled: more than any routine frame or tween the game makes.
    std::pmr::unsynchronized_pool_resource pool{std::pmr::pool_options{0, kLargestBlock}, &heap};

    // Every block size gets its first run of blocks now, so that the first object of a kind made
    // in play (a camera shake's path, a rarely started routine) finds room; the sizes of tweens,
    // callbacks and routine frames get room for as many as a busy sky has going at once.
    static constexpr size_t kCommonBlock = 1024;
    static constexpr size_t kCommonAtOnce = 256;
    Pool() {
        std::vector<void*> blocks;
        blocks.reserve(kCommonAtOnce);
        for (size_t size = 8; size <= kLargestBlock; size += std::max<size_t>(8, size / 8)) {
            const size_t count = size <= kCommonBlock ? kCommonAtOnce : 1;
            for (size_t i = 0; i < count; ++i) blocks.push_back(pool.allocate(size));
            for (void* b : blocks) pool.deallocate(b, size);
            blocks.clear();
        }
    }
};

Pool& ThePool() {
    // Never destroyed: objects in static storage may free their blocks after main returns.
    static Pool* pool = new Pool;
    return *pool;
}

}  // namespace

std::pmr::memory_resource& SmallObjectPool() { return ThePool().pool; }

size_t SmallObjectPoolRefills() { return ThePool().heap.refills; }

}  // namespace qv
