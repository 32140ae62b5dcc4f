#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace qv {

// Which batch of the current gathering pass holds each key (a mesh and a material, say): an
// open-addressed table made once, so gathering a frame inserts without allocating, however the
// scene's looks come and go. Keys are remembered across passes; once it remembers more than a sky
// ever draws it forgets them all at the start of a pass.
class BatchIndex {
public:
    using Key = std::pair<uint64_t, uint64_t>;

    BatchIndex();

    void BeginPass();
    // The index of key's batch in this pass. A key new to the pass gets `next` and sets fresh.
    size_t Find(Key key, size_t next, bool& fresh);

private:
    struct Slot {
        Key key{};
        uint64_t pass = 0;  // the pass that last gave it an index; 0: never
        size_t index = 0;
        bool used = false;
    };
    Slot& SlotOf(Key key);
    void Grow();

    std::vector<Slot> slots_;  // a power of two
    size_t used_ = 0;
    uint64_t pass_ = 0;
};

}  // namespace qv
