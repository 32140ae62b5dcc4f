#pragma once
#include <string_view>

namespace qv {

class Resources;

// A healing source of the sky and the streams of light it sends to a hurt bird.
struct HealTemplates {
    static constexpr std::string_view healSource = "Prefabs/Gameplay/02.Ambient/Sky/HealSource";
};
void RegisterHealTemplates(Resources& resources);

}  // namespace qv
