#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/render/batch_index.hpp"
#include "engine/render/billboard.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/ribbon_builder.hpp"
#include "engine/render/trail_renderer.hpp"

namespace qv {

class Engine;
struct UiDrawList;

// The rendering server of an engine. Render components list themselves here while enabled; each
// frame it moves particles and trails on, turns billboards to the camera, gathers what the main
// camera sees into batches (objects sharing a mesh and a material are one instanced batch) and
// hands the frame to its backend (a NullRenderer until another is set).
class RenderScene : public EngineSystem {
public:
    // Lists the render components that are already enabled in the engine.
    explicit RenderScene(Engine& engine);
    ~RenderScene() override;

    // The engine's render scene, or null when it has none.
    static RenderScene* Of(const Engine& engine);
    // The engine's render scene, added when missing (call outside a frame).
    static RenderScene& Install(Engine& engine);

    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& renderer() { return *renderer_; }

    // The drawable size in pixels; cameras follow it.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // The interface drawn over the scene each frame; not owned. Unset, the engine's widget host's
    // list is drawn, when it has one.
    void SetUiDrawList(const UiDrawList* list) { ui_ = list; }

    RenderSettings settings;

    Camera* mainCamera() const;
    // The brightest enabled light, or null.
    Light* sun() const;

    const FrameStats& lastStats() const { return renderer_->stats(); }
    // Wall-clock seconds the last frame spent gathering its batches (the rest of the render
    // time is the backend's drawing).
    double lastGatherSeconds() const { return lastGatherSeconds_; }
    const RenderFrame& lastFrame() const { return frame_; }

    // Moves particles and trails on and gathers the frame for the main camera, without drawing
    // it (tests, tools).
    const RenderFrame& BuildFrame() { return Gather(true); }
    // Draws the scene as it stands again, moving nothing on (a screenshot after the last frame
    // was presented).
    void Redraw() { renderer_->Render(Gather(false)); }

    // Asks the next frame to draw first, hidden under itself, one of each look the engine's objects
    // hold, switched off or not (the pools' stored objects too): the backend compiles its shader
    // variants and uploads meshes and textures then, under the loading screen, rather than in
    // the first frame of play that shows each.
    void WarmUp() { warmUpPending_ = true; }

    // Where nothing is drawn (headless), the frame need only be gathered now and then for its
    // figures: one frame in `every` is (the first included). Particles and trails still move on
    // and billboards still turn in every frame, as the game may read them. 1, the default: all.
    void SetGatherEvery(int every) { gatherEvery_ = every < 1 ? 1 : every; }
    // The last frame was gathered and handed to the backend, so lastStats() are its figures.
    bool gatheredLastFrame() const { return gatheredLast_; }

    void OnRender() override;

    // Called by RenderComponent.
    void Register(RenderComponent& component);
    void Unregister(RenderComponent& component);

    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_.items(); }

private:
    const RenderFrame& Gather(bool advance);
    void DrawWarmUp();
    void Simulate();
    void FaceBillboards(const Camera& camera);
    void CollectMeshes(const Camera& camera);
    void CollectRibbons();
    void CollectParticles();
    // The batch of a material's ribbons in this pass, with room for a strip of `points` more.
    RibbonBatch& RibbonBatchFor(const Material* material, size_t points, size_t& used);

    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    int width_ = 1280;
    int height_ = 720;
    const UiDrawList* ui_ = nullptr;

    RenderList<MeshRenderer> meshRenderers_;
    RenderList<Camera> cameras_;
    RenderList<Light> lights_;
    RenderList<TrailRenderer> trails_;
    RenderList<LineRenderer> lines_;
    RenderList<ParticleSystem> particleSystems_;
    RenderList<Billboard> billboards_;

    // Kept from frame to frame so a steady scene allocates nothing.
    RenderFrame frame_;
    double lastGatherSeconds_ = 0;
    bool warmUpPending_ = false;
    int gatherEvery_ = 1;
    int sinceGather_ = 0;  // frames since the last gathered one, modulo gatherEvery_
    bool gatheredLast_ = false;
    struct SortedInstance {
        float depth;
        const Mesh* mesh;
        const Material* material;
        const InstanceValues* values;
        glm::mat4 model;
        glm::vec4 sphere;
    };
    std::vector<SortedInstance> sorted_;
    // Each blended instance gathered so far: where it lies on the screen and its batch.
    struct PlacedInstance {
        glm::vec4 rect;
        size_t run;
    };
    std::vector<PlacedInstance> placed_;
    // Batch of each (mesh, material) or folded particle look in the current gathering pass.
    BatchIndex batchIndex_;
    // Batches no longer drawn, kept with their buffers for the next frame that needs more.
    std::vector<MeshBatch> spareMeshBatches_;
    std::vector<ParticleBatch> spareParticleBatches_;
    std::vector<RibbonBatch> spareRibbonBatches_;
    std::vector<RibbonPoint> ribbonPoints_;
};

}  // namespace qv
