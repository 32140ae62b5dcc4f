/*
 * On start, gives the scene's fog, ambient light and cameras a night look; cameras made later are
 * not touched.
 */
#include "content/galaxy/galaxy_night.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"

namespace qv {

namespace {
constexpr glm::vec4 kNightSky{0.02f, 0.03f, 0.09f, 1};
}

void GalaxyNightStandIn::Start() {
    if (RenderScene* render = RenderScene::Of(gameObject().engine())) {
        render->settings.fogColor = kNightSky;
        // Fog runs from 20000 to 40000, where the cameras' far plane lies, and shares their
        // background colour.
        render->settings.fogStartDistance = viewDepth / 2;
        render->settings.fogEndDistance = viewDepth;
        render->settings.ambientLight = {0.22f, 0.24f, 0.36f, 1};
    }
    for (Camera* camera : gameObject().engine().FindObjectsOfType<Camera>(true)) {
        camera->backgroundColor = kNightSky;
        camera->farClipPlane = viewDepth;
    }
}

}  // namespace qv
