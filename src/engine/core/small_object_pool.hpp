#pragma once
#include <cstddef>
#include <memory_resource>

namespace qv {

// Memory for the engine's short-lived small objects (routine frames, tweens): a freed block is kept
// by its size and handed out again, and nothing is given back to the system while the program
// runs, so starting such an object in steady play allocates nothing. Main thread only.
std::pmr::memory_resource& SmallObjectPool();

// How often the pool has gone to the system for more memory; tests see reuse through it.
size_t SmallObjectPoolRefills();

}  // namespace qv
