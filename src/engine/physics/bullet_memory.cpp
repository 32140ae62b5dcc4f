#include "engine/physics/bullet_memory.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <new>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QV_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QV_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QV_POISON(p, n) ((void)(p), (void)(n))
#define QV_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace qv {

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = BulletMemory::kLargestPacked / kGrain;
constexpr size_t kSlabBytes = 256 * 1024;

// Bullet asks for 16 bytes; the heap's blocks are freed without being told theirs, so all share one.
constexpr std::align_val_t kHeapAlignment{64};

struct FreeBlock {
    FreeBlock* next;
};

// One size of block: its free blocks, and the unused end of its newest slab.
struct SizeClass {
    size_t slot = 0;
    FreeBlock* free = nullptr;
    std::byte* fresh = nullptr;
    std::byte* freshEnd = nullptr;
};

class Slabs {
public:
    Slabs() {
        for (size_t i = 0; i < kClasses; ++i) classes_[i].slot = (i + 1) * kGrain;
    }

    void* Allocate(size_t size) {
        std::lock_guard lock(mutex_);
        SizeClass& c = classes_[(std::max<size_t>(size, 1) - 1) / kGrain];
        if (FreeBlock* block = c.free) {
            QV_UNPOISON(block, c.slot);
            c.free = block->next;
            return block;
        }
        if (size_t(c.freshEnd - c.fresh) < c.slot) NewSlab(c);
        void* block = c.fresh;
        c.fresh += c.slot;
        QV_UNPOISON(block, c.slot);
        return block;
    }

    // False when the block is not in a slab.
    bool Free(void* block) {
        std::lock_guard lock(mutex_);
        const Slab* slab = Find(block);
        if (!slab) return false;
        SizeClass& c = classes_[slab->sizeClass];
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = c.free;
        c.free = freed;
        QV_POISON(block, c.slot);
        return true;
    }

    bool Owns(const void* block) {
        std::lock_guard lock(mutex_);
        return Find(block) != nullptr;
    }

private:
    struct Slab {
        uintptr_t begin;
        size_t sizeClass;
    };

    // The first slab starting after the address.
    std::vector<Slab>::const_iterator After(uintptr_t at) const {
        return std::upper_bound(slabs_.begin(), slabs_.end(), at, [](uintptr_t a, const Slab& s) { return a < s.begin; });
    }

    // The slab holding the block, if any (the last one starting at or before it).
    const Slab* Find(const void* block) const {
        const auto at = reinterpret_cast<uintptr_t>(block);
        const auto after = After(at);
        if (after == slabs_.begin()) return nullptr;
        const Slab& s = *std::prev(after);
        return at < s.begin + kSlabBytes ? &s : nullptr;
    }

    void NewSlab(SizeClass& c) {
        auto* slab = static_cast<std::byte*>(::operator new(kSlabBytes, kHeapAlignment));
        QV_POISON(slab, kSlabBytes);
        const Slab entry{reinterpret_cast<uintptr_t>(slab), size_t(&c - classes_.data())};
        slabs_.insert(After(entry.begin), entry);
        c.fresh = slab;
        c.freshEnd = slab + kSlabBytes / c.slot * c.slot;
    }

    std::mutex mutex_;
    std::array<SizeClass, kClasses> classes_{};
    std::vector<Slab> slabs_;  // by address
};

// Never destroyed: Bullet objects in other statics may be freed after this file's statics end.
Slabs& TheSlabs() {
    static Slabs* slabs = new Slabs;
    return *slabs;
}

bool Packed(size_t size, int alignment) { return size <= BulletMemory::kLargestPacked && alignment <= int(kGrain); }

}  // namespace

void BulletMemory::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        TheSlabs();
        btAlignedAllocSetCustomAligned(&BulletMemory::Allocate, &BulletMemory::Free);
    });
}

void* BulletMemory::Allocate(size_t size, int alignment) {
    if (Packed(size, alignment)) return TheSlabs().Allocate(size);
    if (alignment > int(kHeapAlignment)) throw std::bad_alloc();
    return ::operator new(std::max<size_t>(size, 1), kHeapAlignment);
}

void BulletMemory::Free(void* block) {
    if (!block || TheSlabs().Free(block)) return;
    ::operator delete(block, kHeapAlignment);
}

bool BulletMemory::InSlab(const void* block) { return TheSlabs().Owns(block); }

}  // namespace qv
