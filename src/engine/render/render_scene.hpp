#pragma once
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/engine_system.hpp"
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

    void OnRender() override;

    // Called by RenderComponent.
    void Register(RenderComponent& component);
    void Unregister(RenderComponent& component);

    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_.items(); }

private:
    const RenderFrame& Gather(bool advance);
    void Simulate();
    void FaceBillboards(const Camera& camera);
    void CollectMeshes(const Camera& camera);
    void CollectRibbons();
    void CollectParticles();
    RibbonBatch& RibbonBatchFor(const Material* material);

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
    struct SortedInstance {
        float depth;
        const Mesh* mesh;
        const Material* material;
        glm::mat4 model;
        glm::vec4 sphere;
    };
    std::vector<SortedInstance> sorted_;
    struct PairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& p) const noexcept {
            return std::hash<uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    // Batch of each (mesh, material) in the current gathering pass. Entries are kept across passes
    // (stamped with the pass that filled them) so a steady scene inserts nothing; the memory is
    // let go once it remembers far more pairs than a sky draws.
    struct BatchSlot {
        uint64_t pass = 0;
        size_t index = 0;
    };
    std::unordered_map<std::pair<uint64_t, uint64_t>, BatchSlot, PairHash> batchIndex_;
    uint64_t batchPass_ = 0;
    // Batches no longer drawn, kept with their buffers for the next frame that needs more.
    std::vector<MeshBatch> spareMeshBatches_;
    std::vector<ParticleBatch> spareParticleBatches_;
    std::vector<RibbonBatch> spareRibbonBatches_;
    void BeginBatchPass();
    // The slot of key in this pass: inserted is true when the key is new to the pass.
    BatchSlot& BatchOf(std::pair<uint64_t, uint64_t> key, size_t used, bool& inserted);
    std::vector<RibbonPoint> ribbonPoints_;
};

}  // namespace qv
