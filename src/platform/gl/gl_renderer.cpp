/*
 * Draws a RenderFrame with OpenGL in a fixed order: glow sources into their own buffer, then the
 * scene, then the composition of both, then the interface. UploadInstances packs the scene's mesh
 * instances into shared buffers and DrawScene walks them by a running offset, while
 * DrawGlowSources gathers its own filtered set. Most passes share the material and scene uniform
 * helpers. GL state carries over from pass to pass, so each one sets what it needs and several
 * restore masks for their successors.
 */
#include "platform/gl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "platform/gl/shader_sources.hpp"

namespace qv {
namespace {

// Each default makes its term neutral, so FogTermsOf fills in at most one and the other stays 1.
struct FogTerms {
    glm::vec2 linear{0, 1};  // clamp(d * x + y): 1 everywhere unless the fog is linear
    glm::vec2 exp{0, 0};     // exp2(-d * (x + y * d)): 1 everywhere unless the fog is exponential
};

// The fog shader's terms for the scene's fog, in the base-2 form its single exp2 takes.
FogTerms FogTermsOf(const RenderSettings& s) {
    FogTerms t;
    if (!s.fog) return t;
    constexpr float kLog2E = 1.44269504f;
    switch (s.fogMode) {
        case FogMode::Linear: {
            // The floor avoids a division by zero when start and end coincide. Fog from 20 to 100
            // gives a span of 80 and the terms (-0.0125, 1.25): 1 at distance 20, 0.5 at 60, 0 at
            // 100.
            const float span = std::max(s.fogEndDistance - s.fogStartDistance, 1e-4f);
            t.linear = {-1.0f / span, s.fogEndDistance / span};
            break;
        }
        // exp(-x) equals exp2(-x * log2(e)). Density 0.01 gives about 0.0144, so at distance 100
        // the result is exp2(-1.44), about 0.37.
        case FogMode::Exponential: t.exp = {s.fogDensity * kLog2E, 0}; break;
        case FogMode::ExponentialSquared: t.exp = {0, s.fogDensity * s.fogDensity * kLog2E}; break;
    }
    return t;
}

// Points the bound vertex array's instance attributes at instance `first` of the buffers: the
// matrix (4-7) and the instance floats (8).
void BindInstances(const InstanceBuffers& buffers, size_t first) {
    // An attribute pointer captures the array buffer bound when it is set, so each buffer is bound
    // before its own pointers.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.matrices);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes four slots of one vec4. Moving the pointers is what makes a
        // draw start at `first`: for first = 3 and column 2 the byte offset is 3 * 64 + 2 * 16 =
        // 224.
        const GLuint index = 4 + column;
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(first * sizeof(glm::mat4) + column * sizeof(glm::vec4)));
        // Divisor 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(index, 1);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffers.values);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), reinterpret_cast<void*>(first * sizeof(glm::vec2)));
    glVertexAttribDivisor(8, 1);
}

// A batch's instance floats, one per instance even where it was gathered without them.
void StageValues(const MeshBatch& b, std::vector<glm::vec2>& staging) {
    // Surplus values are cut and missing ones filled from the material, because one offset
    // addresses both the matrices and the values. A batch of 5 instances with 3 values gets 2
    // copies of materialValues; without them the following batches would read shifted values.
    const size_t own = std::min(b.values.size(), b.instances.size());
    staging.insert(staging.end(), b.values.begin(), b.values.begin() + std::ptrdiff_t(own));
    staging.insert(staging.end(), b.instances.size() - own, b.materialValues);
}

void Upload(const InstanceBuffers& buffers, const std::vector<glm::mat4>& matrices, const std::vector<glm::vec2>& values) {
    glBindBuffer(GL_ARRAY_BUFFER, buffers.matrices);
    // Replaces the whole store, so earlier contents are gone and the offsets of the new staging
    // lists start at zero.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(matrices.size() * sizeof(glm::mat4)), matrices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.values);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(values.size() * sizeof(glm::vec2)), values.data(), GL_STREAM_DRAW);
}

// Ribbons and particles carry their materials' tints in their colours (gathered so, to share
// draws): the shader's own colour is white and its opacity the glow weight alone.
void SetFoldedTint(ShaderProgram& p, float weight) {
    p.Set("uColor", glm::vec4(1));
    p.Set("uOpacity", weight);
}
// A glowing mesh smaller than this radius on the screen adds too little light to its
// neighbourhood to be seen once blurred (a far star), and costs the glow buffer a draw.
constexpr float kLeastGlowPixels = 1.5f;

float Opacity(const Material& m) {
    // Density scales alpha where the material has it: alpha 0.5 with density 0.4 gives 0.2.
    return m.GetFloat("_Alpha") * (m.HasProperty("_Dense") ? m.GetFloat("_Dense") : 1.0f);
}

// The material's colour with its tint, where it has one.
glm::vec4 TintedColor(const Material& m) {
    glm::vec4 color = m.GetColor("_Color");
    if (m.HasProperty("_TintColor")) color *= m.GetColor("_TintColor");
    return color;
}

}  // namespace

// Needs a current GL context, since Init compiles programs and creates buffers at once. On failure
// the partly built renderer is destroyed and `error` holds the reason from the step that failed.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    if (!r->Init(error)) return nullptr;
    return r;
}

bool GlRenderer::Init(std::string& error) {
    using namespace ShaderSources;
    // Slot 1 of each pair is compiled for meshes with vertex colours, slot 0 for those without;
    // ProgramFor and the glow passes index the pairs by gpu.hasColors.
    for (int colored = 0; colored < 2; ++colored) {
        const char* defines = colored ? "#define QV_VERTEX_COLOR\n" : "";
        // Only the glow reads instance floats: the other programs pass no more to their fragments.
        const char* glowDefines = colored ? "#define QV_VERTEX_COLOR\n#define QV_INSTANCE_FLOATS\n"
                                          : "#define QV_INSTANCE_FLOATS\n";
        // The chain stops at the first failed build. The emission pair reuses the lit fragment
        // source with a define, so the glow pass can draw the emitted part of Lit materials by
        // itself.
        if (!lit_[colored].Build("lit", kMeshVertex, kLitFragment, error, defines) ||
            !unlit_[colored].Build("unlit", kMeshVertex, kUnlitFragment, error, defines) ||
            !glow_[colored].Build("glow", kMeshVertex, kGlowFragment, error, glowDefines) ||
            !cover_[colored].Build("cover", kMeshVertex, kCoverFragment, error, defines) ||
            !emission_[colored].Build("emission", kMeshVertex, kLitFragment, error,
                                      colored ? "#define QV_VERTEX_COLOR\n#define QV_EMISSION_ONLY\n"
                                              : "#define QV_EMISSION_ONLY\n")) {
            return false;
        }
    }
    if (!ribbon_.Build("ribbon", kRibbonVertex, kRibbonFragment, error) ||
        !particle_.Build("particle", kParticleVertex, kParticleFragment, error) ||
        !sky_.Build("sky", kSkyVertex, kSkyFragment, error) ||
        !backdrop_.Build("backdrop", kScreenVertex, kBackdropFragment, error) || !ui_.Init(error) ||
        !post_.Init(error)) {
        return false;
    }
    target_ = std::make_unique<SceneTarget>();
    // Two sets, because the glow pass holds a filtered selection with its own offsets while the
    // scene's full set waits for DrawScene.
    for (InstanceBuffers* b : {&instances_, &glowInstances_}) {
        glGenBuffers(1, &b->matrices);
        glGenBuffers(1, &b->values);
    }
    // Has no attributes: DrawSky draws three vertices without a buffer, but a core profile still
    // wants a vertex array bound.
    glGenVertexArrays(1, &skyVao_);

    glGenVertexArrays(1, &ribbonVao_);
    glGenBuffers(1, &ribbonVertices_);
    glGenBuffers(1, &ribbonIndices_);
    glBindVertexArray(ribbonVao_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonVertices_);
    // The index buffer binding is stored in the vertex array, so DrawRibbons gets it back by
    // binding ribbonVao_. The array buffer binding is not stored there and has to be renewed
    // before each upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ribbonIndices_);
    const GLsizei rs = sizeof(RibbonVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, rs, reinterpret_cast<void*>(offsetof(RibbonVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, rs, reinterpret_cast<void*>(offsetof(RibbonVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, rs, reinterpret_cast<void*>(offsetof(RibbonVertex, uv)));

    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleCorners_);
    glGenBuffers(1, &particleInstances_);
    glBindVertexArray(particleVao_);
    // Two triangles forming a unit square around the origin; DrawParticles draws these six corners
    // once per particle.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    const GLsizei ps = sizeof(ParticleInstance);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(offsetof(ParticleInstance, positionSize)));
    // Position with size, and colour below, advance per particle, while the corners advance per
    // vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(2, 1);
    // Unbound, so that later buffer bindings cannot alter the particle layout.
    glBindVertexArray(0);
    return true;
}

// Needs the context current, like Create.
GlRenderer::~GlRenderer() {
    // The driver still drawing the last frame when its buffers go loses track of what it holds.
    if (frameInFlight_) glFinish();
    for (InstanceBuffers* b : {&instances_, &glowInstances_}) {
        glDeleteBuffers(1, &b->matrices);
        glDeleteBuffers(1, &b->values);
    }
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &ribbonVao_);
    glDeleteBuffers(1, &ribbonVertices_);
    glDeleteBuffers(1, &ribbonIndices_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleInstances_);
}

void GlRenderer::Render(const RenderFrame& frame) {
    // The last frame was flushed as it ended, so everything queued before this point is that
    // frame (and its presentation).
    if (frameInFlight_) glFinish();
    stats_ = {};
    width_ = frame.width;
    height_ = frame.height;
    const RenderLimits limits = target_->limits();
    const RenderQuality quality = QualityFor(frame.settings, limits);
    if (limits.software && !frame.settings.playLook && !frame.settings.stillFrame && !frame.settings.performanceSaving &&
        (frame.settings.multisamples > 1 || frame.settings.glow.enabled)) {
        target_->TellSoftware(frame.settings.multisamples);
    }
    if (quality.samples > 1 && frame.settings.multisamples > limits.maxSamples) target_->TellClamped(frame.settings.multisamples);
    // The glow pass places its sources through the camera, so a frame without one has no glow.
    lastGlow_ = frame.hasCamera && quality.glow;
    // Has to happen before DrawScene, which passes offsets into these buffers and no data of its
    // own.
    if (frame.hasCamera) UploadInstances(frame);
    // The glow goes first: blurring reads what was drawn, which makes a software rasteriser wait
    // for everything queued before it, and that should not be the whole scene.
    if (lastGlow_) {
        post_.BeginGlow(frame.width, frame.height, quality.glowDivisor, quality.blurPasses);
        DrawGlowSources(frame);
        post_.BlurGlow(stats_);
    }
    // Without a camera there is no scene to draw off screen, and Begin is not called. When it
    // returns false, the scene goes straight to the window's framebuffer, bound explicitly below
    // whatever the glow pass left bound.
    const bool offScreen = frame.hasCamera && target_->Begin(frame.width, frame.height, quality.samples, quality.sceneScale);
    if (!offScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.width, frame.height);
    }
    lastSamples_ = offScreen ? target_->samples() : 1;
    lastSceneSize_ = offScreen ? glm::ivec2(target_->width(), target_->height()) : glm::ivec2(frame.width, frame.height);
    DrawScene(frame);
    // Comes before Stretch or Compose takes the picture from the target.
    if (offScreen) target_->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.width, frame.height);
    // An off-screen scene without glow needs no more than a stretch to the window size. Otherwise
    // Compose finishes the picture: it gets texture 0 when the scene is already in the window, and
    // noRects_ in place of the glow tiles when no glow was drawn.
    if (offScreen && !lastGlow_) {
        target_->Stretch(frame.width, frame.height);
    } else {
        post_.Compose(offScreen ? target_->texture() : 0, lastGlow_, quality.glowIntensity,
                      lastGlow_ ? glowTiles_.Rects() : noRects_, frame.width, frame.height, stats_);
    }
    // Drawn over the composed picture at window size, so the interface takes no part in the
    // scene's scaling or glow.
    if (frame.ui) ui_.Draw(*frame.ui, frame.width, frame.height, cache_, stats_);
    glBindVertexArray(0);
    cache_.EndFrame();
    // Flushed now, so the rasteriser works on this frame while the next one is simulated.
    glFlush();
    // Makes the next Render, or the destructor, wait for this frame before touching the buffers.
    frameInFlight_ = true;
}

void GlRenderer::DrawScene(const RenderFrame& frame) {
    // glClear obeys the write masks, so a mask left off by an earlier pass would keep old depth or
    // colour in place.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const glm::vec4 bg = frame.hasCamera ? frame.camera.backgroundColor : glm::vec4(0, 0, 0, 1);
    glClearColor(bg.r, bg.g, bg.b, 1);
    // Without a camera the frame is cleared to opaque black, so that the interface does not lie
    // over old pixels. A sky is drawn over a full clear because DrawSky writes no depth.
    switch (frame.hasCamera ? frame.camera.clearFlags : CameraClearFlags::SolidColor) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    if (!frame.hasCamera) return;
    if (frame.camera.clearFlags == CameraClearFlags::Skybox) DrawSky(frame);
    // The camera looks down its +z with GL's view flipped, so outward faces wind clockwise.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Counts instances across the three mesh lists. They must be drawn in the order in which
    // UploadInstances stored them, or the batches would get each other's matrices.
    size_t offset = 0;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(frame, frame.opaque, offset);
    // The graded background after the opaque meshes, behind them: the pixels they cover are
    // never shaded twice.
    if (frame.camera.clearFlags == CameraClearFlags::SolidColor &&
        (frame.settings.backgroundGradient > 0 || frame.settings.vignette > 0)) {
        DrawBackdrop(frame);
    }
    // Blended surfaces are still tested against the opaque depth but write none, so they do not
    // cut holes into one another.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawMeshes(frame, frame.transparent, offset);
    DrawMeshes(frame, frame.additive, offset);
    // Ribbons and particles are to be seen from either side, so culling goes off for them.
    glDisable(GL_CULL_FACE);
    DrawRibbons(frame, false);
    DrawParticles(frame, false);
    // Restored for the passes of the next frame that write or clear depth.
    glDepthMask(GL_TRUE);
}

void GlRenderer::UploadInstances(const RenderFrame& frame) {
    // All instance matrices of the frame go up in one upload.
    instanceStaging_.clear();
    valueStaging_.clear();
    // The order opaque, transparent, additive fixes the offsets that DrawScene counts through.
    for (const auto* list : {&frame.opaque, &frame.transparent, &frame.additive}) {
        for (const MeshBatch& b : *list) {
            instanceStaging_.insert(instanceStaging_.end(), b.instances.begin(), b.instances.end());
            StageValues(b, valueStaging_);
        }
    }
    Upload(instances_, instanceStaging_, valueStaging_);
}

void GlRenderer::DrawBackdrop(const RenderFrame& frame) {
    const glm::vec3 bg(frame.camera.backgroundColor);
    // Raises the top toward white and lowers the bottom toward black by the same share: a grey of
    // 0.5 with gradient 0.2 gives 0.6 above and 0.4 below. At 0 both ends equal the background and
    // the vignette alone shows.
    const float g = std::clamp(frame.settings.backgroundGradient, 0.0f, 1.0f);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    backdrop_.Use();
    backdrop_.Set("uTop", glm::mix(bg, glm::vec3(1), g));
    backdrop_.Set("uBottom", bg * (1 - g));
    backdrop_.Set("uVignette", frame.settings.vignette);
    post_.DrawScreen(stats_);
    // DrawScene goes on with the transparent meshes, which rely on culling; it sets blending and
    // the depth mask itself.
    glEnable(GL_CULL_FACE);
}

void GlRenderer::DrawSky(const RenderFrame& frame) {
    // A gradient made from the camera's background colour: deeper overhead, and toward the fog
    // colour at the horizon so fogged objects melt into it.
    const glm::vec3 background(frame.camera.backgroundColor);
    const glm::vec3 horizon = frame.settings.fog ? glm::vec3(frame.settings.fogColor) : glm::mix(background, glm::vec3(1), 0.35f);
    // The sky neither tests nor writes depth, so the meshes drawn later cover it at whatever
    // distance they lie. DrawScene turns the depth test back on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    sky_.Use();
    // The inverse leads from clip space back to world space, which ties the gradient to world
    // directions instead of the screen.
    sky_.Set("uInverseViewProjection", glm::inverse(frame.camera.projection * frame.camera.view));
    sky_.Set("uZenith", background * 0.8f);
    sky_.Set("uHorizon", horizon);
    // Below the horizon the colour is 40% horizon and 60% background.
    sky_.Set("uNadir", glm::mix(horizon, background, 0.6f));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

// A shader name other than Lit or Glow falls back to unlit. SetMaterialUniforms branches on the
// same names, so a new one has to be added in both places.
ShaderProgram& GlRenderer::ProgramFor(const Material& material, bool vertexColors) {
    const std::string& s = material.shader();
    const int colored = vertexColors ? 1 : 0;
    if (s == "Lit") return lit_[colored];
    if (s == "Glow") return glow_[colored];
    return unlit_[colored];
}

void GlRenderer::SetBlend(const Material& material) {
    // Additive light leaves the target's own colour at full weight. For ordinary blending the
    // alpha channel has its own factors, so an opaque target stays opaque: alpha 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    if (material.drawQueue() == RenderQueue::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Uniforms belong to a program, so these frame-wide values are set again whenever a pass switches
// to another one. The light direction must not be zero, as normalising divides by its length.
void GlRenderer::SetSceneUniforms(ShaderProgram& p, const RenderFrame& frame) {
    p.Set("uViewProjection", frame.camera.projection * frame.camera.view);
    p.Set("uEye", frame.camera.position);
    p.Set("uLightDir", glm::normalize(frame.light.direction));
    p.Set("uLightColor", frame.light.color);
    p.Set("uAmbient", glm::vec3(frame.settings.ambientLight));
    p.Set("uFogColor", glm::vec3(frame.settings.fogColor));
}

void GlRenderer::SetMaterialUniforms(ShaderProgram& p, const Material& m, const RenderFrame& frame) {
    // "_NoFog": things far beyond the fog (the galaxies behind the flight plane) keep their light.
    const FogTerms fog = m.HasProperty("_NoFog") ? FogTerms{} : FogTermsOf(frame.settings);
    p.Set("uFogLinear", fog.linear);
    p.Set("uFogExp", fog.exp);
    const std::string& s = m.shader();
    glm::vec4 color = TintedColor(m);
    p.Set("uOpacity", Opacity(m));
    if (s == "Lit") {
        p.Set("uColor", color);
        // Lit keeps emission apart from the surface colour, so the emission program can draw it
        // without the lighting.
        p.Set("uEmission", glm::vec3(m.GetColor("_EmissionColor")) * m.GetFloat("_Glow"));
        p.Set("uRimColor", glm::vec3(m.GetColor("_RimColor")));
        p.Set("uRimRange", m.GetFloat("_RimRange"));
        p.Set("uBackColor", m.GetColor("_BackColor"));
        p.Set("uSoftEdge", m.GetFloat("_SoftEdge"));
    } else if (s == "Glow") {
        p.Set("uColor", color);
        // "_Strength" and "_GlowRange" come with each instance.
        p.Set("uGlow", m.GetFloat("_Glow"));
    } else {
        if (m.HasProperty("_EmissionColor")) color *= m.GetColor("_EmissionColor");
        // Brightens colour and leaves alpha alone: (0.5, 0.5, 0.5, 0.8) with a glow of 2 becomes
        // (1, 1, 1, 0.8).
        if (m.HasProperty("_Glow")) color *= glm::vec4(glm::vec3(m.GetFloat("_Glow")), 1);
        p.Set("uColor", color);
    }
}

void GlRenderer::DrawMeshes(const RenderFrame& frame, const std::vector<MeshBatch>& batches, size_t& instanceOffset) {
    ShaderProgram* current = nullptr;
    for (const MeshBatch& b : batches) {
        // Comes first in the loop: hasColors decides the program, and DrawInstances sets
        // attributes on, and takes indices from, the vertex array bound here.
        const GpuCache::GpuMesh& gpu = cache_.BindMesh(*b.mesh);
        ShaderProgram& p = ProgramFor(*b.material, gpu.hasColors);
        // Neighbouring batches with the same program skip the switch and the scene uniforms; the
        // material's own uniforms are set per batch regardless.
        if (&p != current) {
            p.Use();
            SetSceneUniforms(p, frame);
            current = &p;
        }
        SetMaterialUniforms(p, *b.material, frame);
        SetBlend(*b.material);
        DrawInstances(b, gpu, instances_, instanceOffset, b.instances.size());
        // Carried back through the reference, so the next list goes on where this one ended.
        instanceOffset += b.instances.size();
    }
}

void GlRenderer::DrawInstances(const MeshBatch& b, const GpuCache::GpuMesh& gpu, const InstanceBuffers& buffers,
                               size_t offset, size_t count) {
    // The start lies in the attribute pointers and not in the draw call, so they are set again for
    // each run, with the scene's or the glow's buffers.
    BindInstances(buffers, offset);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    ++stats_.drawCalls;
    stats_.instances += int64_t(count);
    // Counts what is submitted: a mesh of 12 triangles drawn for 10 instances adds 120.
    stats_.triangles += int64_t(b.mesh->TriangleCount() * count);
}

void GlRenderer::DrawGlowSources(const RenderFrame& frame) {
    const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
    // The fourth argument is the size in pixels of one unit at distance 1 under a perspective
    // projection. With projection[1][1] = 1 and a height of 1080 it is 540, so a radius of 0.1
    // covers about 2.7 pixels at distance 20 and 1.35 at distance 40, below kLeastGlowPixels.
    glowTiles_.Begin(frame.width, frame.height, viewProjection, frame.camera.projection[1][1] * float(frame.height) * 0.5f,
                     post_.GlowReach());
    // The instances worth a glow, batch by batch, in a buffer of their own: specks are left out.
    // After them the solid and blended things that stand where the glow is, to hide what is
    // behind them.
    glowStaging_.clear();
    glowValueStaging_.clear();
    glowRuns_.clear();
    coverRuns_.clear();
    // Records what a batch has added to the staging list since `start`; a batch that added nothing
    // gets no run and so no draw. Runs point at batches of the frame and are of use while that
    // frame is being rendered.
    const auto addRun = [this](std::vector<GlowRun>& runs, const MeshBatch& b, size_t start) {
        if (glowStaging_.size() > start) runs.push_back({&b, start, glowStaging_.size() - start});
    };
    for (const auto* list : {&frame.opaque, &frame.transparent, &frame.additive}) {
        for (const MeshBatch& b : *list) {
            if (b.material->GlowWeight() <= 0) continue;
            const size_t start = glowStaging_.size();
            // The shorter length bounds the walk, so an instance without a sphere is left out
            // instead of read past the end.
            for (size_t i = 0; i < std::min(b.instances.size(), b.spheres.size()); ++i) {
                const glm::vec4& sphere = b.spheres[i];
                if (glowTiles_.AddSphere(glm::vec3(sphere), sphere.w, kLeastGlowPixels)) StageGlowInstance(b, i);
            }
            addRun(glowRuns_, b, start);
        }
    }
    for (const RibbonBatch& b : frame.ribbons) {
        if (b.material->GlowWeight() <= 0) continue;
        // Ribbons and particles just mark the tiles they light; DrawRibbons and DrawParticles send
        // their geometry later. A vertex counts as a point, and a particle's size is halved to a
        // radius.
        for (const RibbonVertex& v : b.vertices) glowTiles_.AddSphere(v.position, 0);
    }
    for (const ParticleBatch& b : frame.particles) {
        if (b.material->GlowWeight() <= 0) continue;
        for (const ParticleInstance& q : b.particles) glowTiles_.AddSphere(glm::vec3(q.positionSize), q.positionSize.w * 0.5f);
    }
    // A second walk is needed because an occluder is judged against the tiles of all the sources,
    // which are complete only now. Additive batches are left out, since they add light and hide
    // nothing.
    if (!glowTiles_.empty()) {
        for (const auto* list : {&frame.opaque, &frame.transparent}) {
            for (const MeshBatch& b : *list) {
                if (b.material->GlowWeight() > 0) continue;
                const size_t start = glowStaging_.size();
                for (size_t i = 0; i < std::min(b.instances.size(), b.spheres.size()); ++i) {
                    const glm::vec4& sphere = b.spheres[i];
                    if (glowTiles_.Touches(glm::vec3(sphere), sphere.w)) StageGlowInstance(b, i);
                }
                addRun(coverRuns_, b, start);
            }
        }
    }
    // Sources and occluders share one upload; their runs tell them apart by offset.
    Upload(glowInstances_, glowStaging_, glowValueStaging_);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Has to precede the sources, whose depth test compares them with the depth written here.
    DrawGlowCover(frame);
    // Light only adds up here, behind what hides it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    ShaderProgram* current = nullptr;
    for (const GlowRun& run : glowRuns_) {
        const MeshBatch& b = *run.batch;
        const GpuCache::GpuMesh& gpu = cache_.BindMesh(*b.mesh);
        // Lit materials go through the emission program, which keeps their shaded surface out of
        // the glow. The others use the same program as in the scene.
        ShaderProgram& p =
            b.material->shader() == "Lit" ? emission_[gpu.hasColors ? 1 : 0] : ProgramFor(*b.material, gpu.hasColors);
        if (&p != current) {
            p.Use();
            SetSceneUniforms(p, frame);
            current = &p;
        }
        SetMaterialUniforms(p, *b.material, frame);
        // Replaces the opacity that SetMaterialUniforms has just set, so the order matters:
        // opacity 0.5 with weight 0.4 gives 0.2.
        p.Set("uOpacity", Opacity(*b.material) * b.material->GlowWeight());
        DrawInstances(b, gpu, glowInstances_, run.offset, run.count);
    }
    glDisable(GL_CULL_FACE);
    DrawRibbons(frame, true);
    DrawParticles(frame, true);
    glDisable(GL_DEPTH_TEST);
    // Depth writes come back on, since a later depth clear would have no effect without them.
    glDepthMask(GL_TRUE);
}

void GlRenderer::StageGlowInstance(const MeshBatch& b, size_t i) {
    glowStaging_.push_back(b.instances[i]);
    // The same fallback as in StageValues, one instance at a time, which keeps matrices and values
    // parallel although instances are skipped.
    glowValueStaging_.push_back(i < b.values.size() ? b.values[i] : b.materialValues);
}

void GlRenderer::DrawGlowCover(const RenderFrame& frame) {
    // Returns before changing any state, leaving the colour mask as it was.
    if (coverRuns_.empty()) return;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Occluders leave depth and no colour, so they hide light without adding to the glow buffer.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Both variants get the camera up front, as the runs below may switch between them in any
    // order.
    for (ShaderProgram& p : cover_) {
        p.Use();
        p.Set("uViewProjection", frame.camera.projection * frame.camera.view);
        p.Set("uEye", frame.camera.position);
    }
    for (const GlowRun& run : coverRuns_) {
        const MeshBatch& b = *run.batch;
        const Material& m = *b.material;
        const GpuCache::GpuMesh& gpu = cache_.BindMesh(*b.mesh);
        ShaderProgram& p = cover_[gpu.hasColors ? 1 : 0];
        p.Use();
        // Solid things hide all of it; blended ones as much as they let through.
        const bool solid = m.drawQueue() == RenderQueue::Opaque;
        p.Set("uColor", solid ? glm::vec4(1) : TintedColor(m));
        p.Set("uOpacity", solid ? 1.0f : Opacity(m));
        p.Set("uSoftEdge", solid ? 0.0f : m.GetFloat("_SoftEdge"));
        DrawInstances(b, gpu, glowInstances_, run.offset, run.count);
    }
    // Without this the glow sources drawn next would leave no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::DrawRibbons(const RenderFrame& frame, bool glowPass) {
    if (frame.ribbons.empty()) return;
    ribbon_.Use();
    SetSceneUniforms(ribbon_, frame);
    glBindVertexArray(ribbonVao_);
    for (const RibbonBatch& b : frame.ribbons) {
        // The scene pass draws at full weight. The glow pass scales by the material's weight, and
        // a weight of zero skips the batch there.
        const float weight = glowPass ? b.material->GlowWeight() : 1.0f;
        if (weight <= 0) continue;
        SetMaterialUniforms(ribbon_, *b.material, frame);
        // Follows SetMaterialUniforms to overwrite its colour and opacity; otherwise the tint
        // already in the vertex colours would count twice.
        SetFoldedTint(ribbon_, weight);
        // The glow pass adds light whatever the material's queue says, so the shader is told so
        // there too.
        ribbon_.Set("uAdditive", glowPass || b.material->drawQueue() == RenderQueue::Additive ? 1 : 0);
        // In the glow pass the additive blend function set by DrawGlowSources must stay in force.
        if (!glowPass) SetBlend(*b.material);
        glBindBuffer(GL_ARRAY_BUFFER, ribbonVertices_);
        // One buffer serves the ribbons in turn: each upload replaces the store just before its
        // draw, and GL keeps the earlier draws on the data they were issued with.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.vertices.size() * sizeof(RibbonVertex)), b.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(b.indices.size() * sizeof(uint32_t)), b.indices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(b.indices.size()), GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += int64_t(b.indices.size() / 3);
    }
}

void GlRenderer::DrawParticles(const RenderFrame& frame, bool glowPass) {
    if (frame.particles.empty()) return;
    particle_.Use();
    SetSceneUniforms(particle_, frame);
    // The camera's axes let the flat corner square be turned toward the viewer.
    particle_.Set("uRight", frame.camera.right);
    particle_.Set("uUp", frame.camera.up);
    // Sampler 0 matches the texture unit activated below, where BindTexture is to put the picture.
    particle_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(particleVao_);
    for (const ParticleBatch& b : frame.particles) {
        const float weight = glowPass ? b.material->GlowWeight() : 1.0f;
        if (weight <= 0) continue;
        SetMaterialUniforms(particle_, *b.material, frame);
        SetFoldedTint(particle_, weight);
        particle_.Set("uAdditive", glowPass || b.material->drawQueue() == RenderQueue::Additive ? 1 : 0);
        // Tells the shader not to sample when there is no texture, since one from an earlier batch
        // may still be bound.
        particle_.Set("uTextured", b.material->mainTexture ? 1 : 0);
        if (b.material->mainTexture) cache_.BindTexture(*b.material->mainTexture);
        if (!glowPass) SetBlend(*b.material);
        glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.particles.size() * sizeof(ParticleInstance)), b.particles.data(),
                     GL_STREAM_DRAW);
        // Six corners per particle, hence the two triangles apiece in the statistics.
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(b.particles.size()));
        ++stats_.drawCalls;
        stats_.instances += int64_t(b.particles.size());
        stats_.triangles += 2 * int64_t(b.particles.size());
    }
}

// Reads the size that the last Render used. Call it after Render and before the window's buffers
// are swapped, as the back buffer is undefined after a swap.
bool GlRenderer::ReadFrame(Texture& out) {
    if (width_ <= 0 || height_ <= 0) return false;
    out.width = width_;
    out.height = height_;
    out.channels = 4;
    out.pixels.resize(size_t(width_) * size_t(height_) * 4);
    // Rows come without padding, as the flip below assumes with its row length of width * 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    // GL rows run from the bottom; pictures are stored from the top. The picture is opaque.
    const size_t row = size_t(width_) * 4;
    std::vector<uint8_t> swap(row);
    // Half the height is enough, since each step swaps a pair: with 5 rows it swaps 0 with 4 and 1
    // with 3, and the middle row stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = out.pixels.data() + size_t(y) * row;
        uint8_t* b = out.pixels.data() + size_t(height_ - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // Alpha is byte 3 of each four; blending may have left other values in it.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    ++out.version;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace qv
