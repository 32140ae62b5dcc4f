#pragma once
#include <array>
#include <cstdint>

namespace qv {

// Which of the 32 physics layers touch which. Every pair touches until told otherwise.
class LayerCollisionMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerCollisionMatrix() { rows_.fill(~0u); }

    static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    // The mask bit of a layer; a layer outside 0-31 has none, so it touches nothing and no mask
    // selects it (rather than shifting by an out-of-range amount).
    static uint32_t Bit(int layer) { return Valid(layer) ? 1u << layer : 0u; }

    // True if the matrix changed.
    bool Set(int a, int b, bool collide) {
        const bool was = Collides(a, b);
        if (collide) {
            rows_[size_t(a)] |= Bit(b);
            rows_[size_t(b)] |= Bit(a);
        } else {
            rows_[size_t(a)] &= ~Bit(b);
            rows_[size_t(b)] &= ~Bit(a);
        }
        return was != collide;
    }
    bool Collides(int a, int b) const { return Valid(a) && (rows_[size_t(a)] & Bit(b)) != 0; }
    // The mask of every layer this one touches; none for a layer outside 0-31.
    uint32_t Row(int layer) const { return Valid(layer) ? rows_[size_t(layer)] : 0u; }

private:
    std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace qv
