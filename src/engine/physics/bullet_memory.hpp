#pragma once
#include <cstddef>

namespace qv {

// Where Bullet's memory comes from. Its tree nodes and broadphase proxies are made and freed one
// at a time and read in every step; taken from the general heap they lie scattered among
// everything else the game allocates, and with thousands of colliders the step waits on memory.
// Small blocks are packed instead in slabs of their own, one size to a slab, a tree node to a
// cache line (the step at 8,000 colliders takes about 15% less time so). A freed block is the
// next one handed out in its size. Slabs are kept for the life of the program: the tree's nodes
// come back to their high water anyway. Larger blocks (arrays, hash tables) come from the heap.
class BulletMemory {
public:
    // Points Bullet's allocation hooks here; once, before Bullet allocates anything. Every user
    // of Bullet calls it first: anything Bullet allocated elsewhere could not be freed here.
    static void Install();

    // The hooks themselves; thread-safe.
    static void* Allocate(size_t size, int alignment);
    static void Free(void* block);
    // Whether block lies in a slab (for tests: what the hooks do with a size).
    static bool InSlab(const void* block);

    // Sizes up to this many bytes are packed; slots are a multiple of 16 bytes.
    static constexpr size_t kLargestPacked = 128;
};

}  // namespace qv
