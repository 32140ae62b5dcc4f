#pragma once
#include <string_view>

namespace qv {

class Engine;
class GameObject;
class Resources;

// The pylons the sky's cells place, their broken and large variants, their pieces, and the lit
// pylon a solved riddle leaves in a galaxy.
struct PylonTemplatePath {
    static constexpr std::string_view pylon = "Prefabs/Gameplay/03.Items/Pylon";
    static constexpr std::string_view brokenPylon = "Prefabs/Gameplay/03.Items/BrokenPylon";
    static constexpr std::string_view bigPylon = "Prefabs/Gameplay/03.Items/BigPylon";
    static constexpr std::string_view pylonGate = "Prefabs/Gameplay/03.Items/PylonGate";
};

void RegisterPylonTemplates(Resources& resources);

}  // namespace qv
