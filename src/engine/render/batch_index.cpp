/*
 * Maps each key to its batch's index in the current pass, by linear probing. Find stamps slots
 * with the pass number, so raising pass_ in BeginPass outdates every index without touching the
 * table. BeginPass must come before the first Find: at pass 0 an unused slot would not look fresh.
 */
#include "engine/render/batch_index.hpp"

#include <algorithm>

namespace qv {
namespace {

constexpr size_t kSlots = 8192;
constexpr size_t kRemembered = kSlots / 2;

size_t Hash(const BatchIndex::Key& k) { return size_t((k.first * 0x9E3779B97F4A7C15ull ^ k.second) * 0xBF58476D1CE4E5B9ull >> 17); }

}  // namespace

BatchIndex::BatchIndex() : slots_(kSlots) {}

void BatchIndex::BeginPass() {
    ++pass_;
    if (used_ <= kRemembered) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

BatchIndex::Slot& BatchIndex::SlotOf(Key key) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.used || s.key == key) return s;
    }
}

// Only a single pass with thousands of batches comes here.
void BatchIndex::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old) {
        if (s.used) SlotOf(s.key) = s;
    }
}

size_t BatchIndex::Find(Key key, size_t next, bool& fresh) {
    // SlotOf's probe ends only at the key or a free slot, so the table must never fill. With 8192
    // slots it doubles once 6144 are used.
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    Slot& s = SlotOf(key);
    if (!s.used) {
        s = {key, 0, 0, true};
        ++used_;
    }
    fresh = s.pass != pass_;
    if (fresh) {
        s.pass = pass_;
        s.index = next;
    }
    return s.index;
}

}  // namespace qv
