#include "engine/core/small_object_pool.hpp"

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
    CountedHeap heap;
    // Blocks up to 16 KiB are pooled: more than any routine frame or tween the game makes.
    std::pmr::unsynchronized_pool_resource pool{std::pmr::pool_options{0, 16 * 1024}, &heap};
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
