#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class OutForceReceiver;

// Swaps the bird's body for the spirit form of the story flight and back.
class PlayerOut : public Component {
public:
    ObjectRef bird;
    ObjectRef elf;
    Ref<OutForceReceiver> _OutForceReceiver;

    void ChangeToElf();
    void ChangeToBird();
};

}  // namespace qv
