#pragma once
#include <cstdint>
#include <functional>

namespace qv {

// An index into the engine's object table plus the generation of that slot. A slot's generation
// moves on whenever its object is destroyed or recycled, so an old id no longer resolves.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued: a default id is null

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

}  // namespace qv

template <>
struct std::hash<qv::ObjectId> {
    size_t operator()(const qv::ObjectId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.index) << 32) | id.generation);
    }
};
