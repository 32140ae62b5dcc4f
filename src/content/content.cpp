#include "content/content.hpp"

#include "content/scenes/scenes.hpp"
#include "content/templates/frame_templates.hpp"
#include "engine/core/engine.hpp"

namespace qv {

void RegisterContent(Engine& engine) {
    RegisterFrameTemplates(engine.resources());
    RegisterScenes(engine);
}

}  // namespace qv
