#include "content/templates/frame_templates.hpp"

#include "engine/core/engine.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

void RegisterFrameTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::imageRing), [](Engine& engine) {
        GameObject* ring = engine.CreateObject("ImageRing");
        ring->AddComponent<LoadRingShow>();
        return ring;
    });
}

}  // namespace qv
