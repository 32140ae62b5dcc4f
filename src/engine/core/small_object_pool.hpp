#pragma once
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

namespace qv {

// Memory for the engine's short-lived small objects (routine frames, tweens): a freed block is kept
// by its size and handed out again, and nothing is given back to the system while the program
// runs, so starting such an object in steady play allocates nothing. Main thread only.
std::pmr::memory_resource& SmallObjectPool();

// How often the pool has gone to the system for more memory; tests see reuse through it.
size_t SmallObjectPoolRefills();

// A shared object whose count and value sit in one block of the pool.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&SmallObjectPool()), std::forward<Args>(args)...);
}

}  // namespace qv
