#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// A cache from glyph keys (a code point and a pixel size) to what was measured for them, in one
// block made at the start: texts whose figures change every frame find new sizes and characters
// in play, and a table of nodes would allocate for each. It holds at most `limit()` entries; the
// owner decides what to drop when it is full (Clear).
template <typename Value>
class GlyphTable {
public:
    // Room for limit entries; the block is twice that, so that probes stay short.
    explicit GlyphTable(size_t limit) : slots_(BlockFor(limit)), limit_(limit) {}

    const Value* Find(uint64_t key) const {
        for (size_t i = Home(key);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    // Adds key (not present yet) and gives where its value is kept; null, adding nothing, when the
    // table is full.
    const Value* Insert(uint64_t key, const Value& value) {
        if (size_ == limit_) return nullptr;
        size_t i = Home(key);
        while (slots_[i].used) i = (i + 1) & mask();
        slots_[i] = Slot{key, value, true};
        ++size_;
        return &slots_[i].value;
    }
    void Clear() {
        for (Slot& s : slots_) s.used = false;
        size_ = 0;
    }
    size_t size() const { return size_; }
    size_t limit() const { return limit_; }

private:
    struct Slot {
        uint64_t key = 0;
        Value value{};
        bool used = false;
    };
    static size_t BlockFor(size_t limit) {
        size_t n = 16;
        while (n < limit * 2) n *= 2;
        return n;
    }
    size_t mask() const { return slots_.size() - 1; }
    size_t Home(uint64_t key) const {
        // Fibonacci hashing spreads keys that differ only in their low bits (the pixel size).
        return size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask();
    }

    std::vector<Slot> slots_;
    size_t limit_;
    size_t size_ = 0;
};

}  // namespace qv
