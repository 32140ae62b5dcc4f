#pragma once
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/glow_tiles.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/renderer.hpp"
#include "platform/gl/gpu_cache.hpp"
#include "platform/gl/post_pass.hpp"
#include "platform/gl/scene_target.hpp"
#include "platform/gl/shader_program.hpp"
#include "platform/gl/ui_pass.hpp"

namespace qv {

class Material;

// What a frame's instances draw with, instance by instance: their matrices and their instance
// floats.
struct InstanceBuffers {
    GLuint matrices = 0;
    GLuint values = 0;
};

// Draws render frames with OpenGL ES 3.0 / GL 3.3 core in the current context: lit, unlit and
// glow meshes instanced (one call per batch), camera-facing ribbons, particles as instanced
// sprites, into a multisampled buffer when the settings ask for one; the emissive things again
// into the glow buffer, hidden behind what stands in front of them; the screen's composition and
// the interface. Needs a current context for its whole life.
class GlRenderer : public Renderer {
public:
    // Null, with the reason in error, when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;

    void Render(const RenderFrame& frame) override;
    const FrameStats& stats() const override { return stats_; }
    bool ReadFrame(Texture& out) override;

    // The samples per pixel of the last frame's scene (1: none) and whether it had a glow.
    int lastSamples() const { return lastSamples_; }
    bool lastGlow() const { return lastGlow_; }
    // The resolution the last frame's scene was drawn at (the interface is always the screen's).
    glm::ivec2 lastSceneSize() const { return lastSceneSize_; }
    const SceneTarget& sceneTarget() const { return *target_; }
    RenderLimits limits() const override { return target_->limits(); }

private:
    GlRenderer() = default;
    bool Init(std::string& error);
    void UploadInstances(const RenderFrame& frame);
    void DrawScene(const RenderFrame& frame);
    void DrawMeshes(const RenderFrame& frame, const std::vector<MeshBatch>& batches, size_t& instanceOffset);
    // count instances from offset in buffers.
    void DrawInstances(const MeshBatch& batch, const GpuCache::GpuMesh& gpu, const InstanceBuffers& buffers, size_t offset,
                       size_t count);
    // Instance i of b, for the glow buffer's pass.
    void StageGlowInstance(const MeshBatch& b, size_t i);
    // The glow buffer's sources, hidden where something stands in front of them.
    void DrawGlowSources(const RenderFrame& frame);
    // What stands in front, into the glow buffer's depth.
    void DrawGlowCover(const RenderFrame& frame);
    void DrawBackdrop(const RenderFrame& frame);
    ShaderProgram& ProgramFor(const Material& material, bool vertexColors);
    void SetSceneUniforms(ShaderProgram& p, const RenderFrame& frame);
    void SetMaterialUniforms(ShaderProgram& p, const Material& material, const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void DrawRibbons(const RenderFrame& frame, bool glowPass);
    void DrawParticles(const RenderFrame& frame, bool glowPass);
    void SetBlend(const Material& material);

    // The mesh programs by whether the mesh has vertex colours: [0] without, [1] with.
    ShaderProgram lit_[2], unlit_[2], glow_[2], emission_[2], cover_[2];
    ShaderProgram ribbon_, particle_, sky_, backdrop_;
    GpuCache cache_;
    UiPass ui_;
    PostPass post_;
    std::unique_ptr<SceneTarget> target_;
    GlowTiles glowTiles_;
    const std::vector<glm::ivec4> noRects_;
    FrameStats stats_;
    int lastSamples_ = 1;
    bool lastGlow_ = false;
    glm::ivec2 lastSceneSize_{0, 0};
    int width_ = 0;
    int height_ = 0;

    // A frame waits for the last one to be drawn before it queues its own: the driver then never
    // holds more than one frame ahead of the screen (a software rasteriser otherwise queues
    // dozens, each with its binned triangles, and the picture lags behind). A fence would say the
    // same, but llvmpipe's fences show up as leaked driver memory under the leak checker.
    bool frameInFlight_ = false;
    InstanceBuffers instances_;
    GLuint skyVao_ = 0;  // the sky's triangle is made in its shader; core GL still wants a vertex array
    std::vector<glm::mat4> instanceStaging_;
    std::vector<glm::vec2> valueStaging_;
    // The glow pass's own instances: a run of them per glowing batch.
    struct GlowRun {
        const MeshBatch* batch;
        size_t offset, count;
    };
    InstanceBuffers glowInstances_;
    std::vector<glm::mat4> glowStaging_;
    std::vector<glm::vec2> glowValueStaging_;
    std::vector<GlowRun> glowRuns_;
    std::vector<GlowRun> coverRuns_;  // what hides the glow, after the sources in the same buffer
    GLuint ribbonVao_ = 0, ribbonVertices_ = 0, ribbonIndices_ = 0;
    GLuint particleVao_ = 0, particleCorners_ = 0, particleInstances_ = 0;
};

}  // namespace qv
