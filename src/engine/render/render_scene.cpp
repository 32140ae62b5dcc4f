#include "engine/render/render_scene.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.hpp"
#include "engine/math/max_scale.hpp"
#include "engine/render/ribbon_builder.hpp"
#include "engine/render/warm_up_frame.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {
namespace {

void Empty(MeshBatch& b) {
    b.instances.clear();
    b.spheres.clear();
    b.values.clear();
}
void Empty(RibbonBatch& b) {
    b.vertices.clear();
    b.indices.clear();
}
void Empty(ParticleBatch& b) { b.particles.clear(); }

// A busy sky's solid, additive and transparent batches together (the transparent ones are runs
// of the back-to-front order, split wherever the look changes: 60 and more over clouds).
constexpr size_t kFirstMeshBatches = 192;
// A busy sky's blended instances: clouds, halos and veils.
constexpr size_t kFirstPlaced = 512;
// Particle and ribbon looks are fewer: the sky's trails, lines and particle kinds.
constexpr size_t kFirstLooseBatches = 32;
// Some of the spare batches start with room for a large look (a wave's wisps, a bank of clouds,
// the rain's drops), lent to whichever batch reaches that size first, so that play reaches its
// working sizes without asking the heap.
constexpr size_t kLargeMeshBatches = 24;
constexpr size_t kLargeMeshLook = 256;
constexpr size_t kLargeParticleBatches = 8;
constexpr size_t kLargeParticleLook = 2048;
// Ribbons: the flows' long trails, in points.
constexpr size_t kLargeRibbonBatches = 8;
constexpr size_t kLargeRibbonPoints = 2048;
// Transparent instances of a busy sky, sorted each frame.
constexpr size_t kFirstSortedInstances = 1024;
// Enabled components of the kinds a busy sky has many of.
constexpr size_t kFirstMeshRenderers = 8192;
constexpr size_t kFirstLooseRenderers = 1024;

// A new batch starts with room for a typical draw, so its first frames do not grow it step by step.
// Room for n instances in each of a mesh batch's per-instance lists.
void Reserve(MeshBatch& b, size_t n) {
    b.instances.reserve(n);
    b.spheres.reserve(n);
    b.values.reserve(n);
}
void Prepare(MeshBatch& b) { Reserve(b, 32); }
void Prepare(RibbonBatch& b) {
    b.vertices.reserve(128);
    b.indices.reserve(192);
}
void Prepare(ParticleBatch& b) { b.particles.reserve(256); }

// The next batch of a list kept from frame to frame, emptied.
template <class Batch>
Batch& Reuse(std::vector<Batch>& list, size_t& used, std::vector<Batch>& spare) {
    if (used == list.size()) {
        if (spare.empty()) {
            Prepare(list.emplace_back());
        } else {
            list.push_back(std::move(spare.back()));
            spare.pop_back();
        }
    }
    Batch& b = list[used++];
    Empty(b);
    return b;
}

// Keeps the first used batches; the rest wait in spare with their buffers.
template <class Batch>
void Shrink(std::vector<Batch>& list, size_t used, std::vector<Batch>& spare) {
    while (list.size() > used) {
        spare.push_back(std::move(list.back()));
        list.pop_back();
    }
}

// Two pixels: a ribbon's profile, falling off evenly from its middle to its edges, then adds up to
// one pixel's worth of light wherever the line falls between pixel centres.
constexpr float kMinRibbonPixels = 2;

// Room for `more` items at once, growing at least twofold: a batch filled from many sources gets
// to its working size in a few steps rather than one doubling per source.
template <class T>
void ReserveMore(std::vector<T>& list, size_t more) {
    const size_t need = list.size() + more;
    if (need > list.capacity()) list.reserve(std::max(need, 2 * list.capacity()));
}

// Gives `to` the buffer of `from`, with to's items in it; from keeps to's old buffer, emptied.
template <class T>
void TakeBuffer(std::vector<T>& to, std::vector<T>& from) {
    std::swap(to, from);
    to.assign(from.begin(), from.end());
    from.clear();
}
void TakeBuffers(MeshBatch& to, MeshBatch& from) {
    TakeBuffer(to.instances, from.instances);
    TakeBuffer(to.spheres, from.spheres);
    TakeBuffer(to.values, from.values);
}
void TakeBuffers(RibbonBatch& to, RibbonBatch& from) {
    TakeBuffer(to.vertices, from.vertices);
    TakeBuffer(to.indices, from.indices);
}
void TakeBuffers(ParticleBatch& to, ParticleBatch& from) { TakeBuffer(to.particles, from.particles); }

// Batches trade looks from frame to frame, so a batch that must grow first takes the buffers of
// one not drawn in this pass that has room (its list's batches not reached yet, the spare ones),
// leaving its own there: big buffers go where the big looks are, and the heap is asked only when
// more big looks are drawn at once than ever before. True when one was found.
template <class Batch, class Fits>
bool BorrowRoom(Batch& batch, std::vector<Batch>& list, size_t used, std::vector<Batch>& spare, Fits fits) {
    const auto from = [&](Batch& donor) {
        if (&donor == &batch || !fits(donor)) return false;
        TakeBuffers(batch, donor);
        return true;
    };
    for (size_t i = used; i < list.size(); ++i) {
        if (from(list[i])) return true;
    }
    for (Batch& donor : spare) {
        if (from(donor)) return true;
    }
    return false;
}

void RoomFor(MeshBatch& b, size_t more, std::vector<MeshBatch>& list, size_t used, std::vector<MeshBatch>& spare) {
    const size_t need = b.instances.size() + more;
    if (need <= b.instances.capacity() && need <= b.spheres.capacity() && need <= b.values.capacity()) return;
    if (BorrowRoom(b, list, used, spare, [need](const MeshBatch& d) {
            return d.instances.capacity() >= need && d.spheres.capacity() >= need && d.values.capacity() >= need;
        })) {
        return;
    }
    // A look larger than every buffer: to a size few looks pass, so that the next larger one
    // does not grow it again.
    constexpr size_t kLargeLook = 256;
    Reserve(b, std::max({need, 2 * b.instances.capacity(), kLargeLook}));
}

// The six planes of the view volume (a x + b y + c z + d >= 0 inside), for sphere tests.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
}

glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }

// How far back among the transparent batches an instance looks for its look's.
constexpr size_t kRunsLookedBack = 32;

// A rectangle (x, y low, then high, in clip space over w) that holds the sphere's picture: the
// sphere's view-space extent over its nearest depth. The whole plane when it reaches the eye.
glm::vec4 ScreenRect(const glm::mat4& view, const glm::mat4& projection, const glm::vec4& sphere) {
    const glm::vec3 v = glm::vec3(view * glm::vec4(glm::vec3(sphere), 1));
    const float r = sphere.w;
    const float nearest = -v.z - r, farthest = -v.z + r;  // GL's view looks down -z
    constexpr float kEverywhere = 1e30f;
    if (nearest <= 1e-4f) return {-kEverywhere, -kEverywhere, kEverywhere, kEverywhere};
    // The far depth where an edge lies on the near side of the axis, the near one elsewhere.
    const auto low = [&](float c, float scale) { return scale * (c - r) / (c - r < 0 ? nearest : farthest); };
    const auto high = [&](float c, float scale) { return scale * (c + r) / (c + r > 0 ? nearest : farthest); };
    const float sx = std::abs(projection[0][0]), sy = std::abs(projection[1][1]);
    return {low(v.x, sx), low(v.y, sy), high(v.x, sx), high(v.y, sy)};
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

}  // namespace

RenderScene::RenderScene(Engine& engine) : engine_(engine), renderer_(std::make_unique<NullRenderer>()) {
    // Batches for as many looks as a busy sky shows, made now rather than in play.
    spareMeshBatches_.resize(kFirstMeshBatches);
    for (MeshBatch& b : spareMeshBatches_) Prepare(b);
    for (size_t i = 0; i < kLargeMeshBatches; ++i) Reserve(spareMeshBatches_[i], kLargeMeshLook);
    sorted_.reserve(kFirstSortedInstances);
    for (auto* list : {&frame_.opaque, &frame_.additive, &frame_.transparent}) list->reserve(kFirstMeshBatches);
    placed_.reserve(kFirstPlaced);
    spareParticleBatches_.resize(kFirstLooseBatches);
    for (ParticleBatch& b : spareParticleBatches_) Prepare(b);
    for (size_t i = 0; i < kLargeParticleBatches; ++i) spareParticleBatches_[i].particles.reserve(kLargeParticleLook);
    frame_.particles.reserve(kFirstLooseBatches);
    spareRibbonBatches_.resize(kFirstLooseBatches);
    for (RibbonBatch& b : spareRibbonBatches_) Prepare(b);
    for (size_t i = 0; i < kLargeRibbonBatches; ++i) {
        spareRibbonBatches_[i].vertices.reserve(2 * kLargeRibbonPoints);
        spareRibbonBatches_[i].indices.reserve(6 * kLargeRibbonPoints);
    }
    ribbonPoints_.reserve(kLargeRibbonPoints);
    frame_.ribbons.reserve(kFirstLooseBatches);
    meshRenderers_.Reserve(kFirstMeshRenderers);
    trails_.Reserve(kFirstLooseRenderers);
    lines_.Reserve(kFirstLooseRenderers);
    particleSystems_.Reserve(kFirstLooseRenderers);
    billboards_.Reserve(kFirstLooseRenderers);
    engine.ForEachObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (auto* r = dynamic_cast<RenderComponent*>(c.get()); r && r->isActiveAndEnabled()) Register(*r);
        }
    });
}

RenderScene::~RenderScene() {
    auto release = [](const auto& items) {
        for (RenderComponent* c : items) {
            c->scene_ = nullptr;
            c->listIndex_ = -1;
        }
    };
    release(meshRenderers_.items());
    release(cameras_.items());
    release(lights_.items());
    release(trails_.items());
    release(lines_.items());
    release(particleSystems_.items());
    release(billboards_.items());
}

RenderScene* RenderScene::Of(const Engine& engine) { return engine.GetSystem<RenderScene>(); }

RenderScene& RenderScene::Install(Engine& engine) {
    if (RenderScene* scene = Of(engine)) return *scene;
    return engine.AddSystem<RenderScene>(engine);
}

void RenderScene::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderScene::SetScreenSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    for (Camera* c : cameras_.items()) c->SetPixelSize(width_, height_);
}

void RenderScene::Register(RenderComponent& component) {
    if (component.scene_ && component.scene_ != this) component.scene_->Unregister(component);
    component.scene_ = this;
    if (auto* c = dynamic_cast<MeshRenderer*>(&component)) meshRenderers_.Add(c);
    else if (auto* c = dynamic_cast<Camera*>(&component)) {
        c->SetPixelSize(width_, height_);
        cameras_.Add(c);
    } else if (auto* c = dynamic_cast<Light*>(&component)) lights_.Add(c);
    else if (auto* c = dynamic_cast<TrailRenderer*>(&component)) trails_.Add(c);
    else if (auto* c = dynamic_cast<LineRenderer*>(&component)) lines_.Add(c);
    else if (auto* c = dynamic_cast<ParticleSystem*>(&component)) particleSystems_.Add(c);
    else if (auto* c = dynamic_cast<Billboard*>(&component)) billboards_.Add(c);
}

void RenderScene::Unregister(RenderComponent& component) {
    if (component.scene_ != this) return;
    if (auto* c = dynamic_cast<MeshRenderer*>(&component)) meshRenderers_.Remove(c);
    else if (auto* c = dynamic_cast<Camera*>(&component)) cameras_.Remove(c);
    else if (auto* c = dynamic_cast<Light*>(&component)) lights_.Remove(c);
    else if (auto* c = dynamic_cast<TrailRenderer*>(&component)) trails_.Remove(c);
    else if (auto* c = dynamic_cast<LineRenderer*>(&component)) lines_.Remove(c);
    else if (auto* c = dynamic_cast<ParticleSystem*>(&component)) particleSystems_.Remove(c);
    else if (auto* c = dynamic_cast<Billboard*>(&component)) billboards_.Remove(c);
    component.scene_ = nullptr;
}

Camera* RenderScene::mainCamera() const {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : cameras_.items()) {
        const bool tagged = c->gameObject().CompareTag("MainCamera");
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth > best->depth)) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

Light* RenderScene::sun() const {
    Light* best = nullptr;
    for (Light* l : lights_.items()) {
        if (!best || l->intensity > best->intensity) best = l;
    }
    return best;
}

void RenderScene::DrawWarmUp() {
    warmUpPending_ = false;
    RenderFrame warm;
    // The sky and the graded backdrop come from different clears: one frame of each.
    for (CameraClearFlags clear : {CameraClearFlags::Skybox, CameraClearFlags::SolidColor}) {
        BuildWarmUpFrame(engine_, width_, height_, settings, clear, warm);
        renderer_->Render(warm);
    }
}

void RenderScene::OnRender() {
    if (warmUpPending_) DrawWarmUp();
    const auto start = std::chrono::steady_clock::now();
    gatheredLast_ = sinceGather_ == 0;
    sinceGather_ = (sinceGather_ + 1) % gatherEvery_;
    if (!gatheredLast_) {
        Simulate();
        if (const Camera* camera = mainCamera()) FaceBillboards(*camera);
        lastGatherSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return;
    }
    const RenderFrame& frame = BuildFrame();
    lastGatherSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    renderer_->Render(frame);
}

const RenderFrame& RenderScene::Gather(bool advance) {
    if (advance) Simulate();
    RenderFrame& f = frame_;
    f.width = width_;
    f.height = height_;
    f.settings = settings;
    if (ui_) f.ui = ui_;
    else if (const UiSystem* widgets = engine_.GetSystem<UiSystem>()) f.ui = &widgets->drawList();
    else f.ui = nullptr;
    Camera* camera = mainCamera();
    f.hasCamera = camera != nullptr;
    if (Light* l = sun()) f.light = {l->direction(), glm::vec3(l->color) * l->intensity};
    else f.light = {};
    if (!camera) {
        f.opaque.clear();
        f.transparent.clear();
        f.additive.clear();
        f.ribbons.clear();
        f.particles.clear();
        return f;
    }
    const Transform& ct = camera->transform();
    f.camera.view = camera->worldToCameraMatrix();
    f.camera.projection = camera->projectionMatrix();
    f.camera.position = ct.position();
    f.camera.right = ct.right();
    f.camera.up = ct.up();
    f.camera.backgroundColor = camera->backgroundColor;
    f.camera.clearFlags = camera->clearFlags;
    FaceBillboards(*camera);
    CollectMeshes(*camera);
    CollectRibbons();
    CollectParticles();
    return f;
}

void RenderScene::Simulate() {
    const Time& t = engine_.time();
    for (ParticleSystem* p : particleSystems_.items()) p->Simulate(float(t.deltaTime));
    for (TrailRenderer* tr : trails_.items()) tr->Record(t.time);
}

void RenderScene::FaceBillboards(const Camera& camera) {
    // Turned half round the camera's up: the billboard's +z looks back at the camera.
    const glm::quat facing = camera.transform().rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    for (Billboard* b : billboards_.items()) b->transform().SetRotation(facing);
}

void RenderScene::CollectMeshes(const Camera& camera) {
    const glm::mat4 viewProjection = frame_.camera.projection * frame_.camera.view;
    const auto planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = frame_.camera.position;
    const glm::vec3 forward = camera.transform().forward();
    // A world unit at clip depth w is this many pixels over w tall where the scene is drawn (a
    // coarse scene has fewer, and shows a stand-in's facets no sooner than the screen would).
    const float sceneScale = QualityFor(settings, renderer_->limits()).sceneScale;
    const float pixelsPerUnit = std::abs(frame_.camera.projection[1][1]) * float(frame_.height) * 0.5f * sceneScale;
    size_t opaqueUsed = 0, additiveUsed = 0, transparentUsed = 0;
    batchIndex_.BeginPass();
    sorted_.clear();
    for (MeshRenderer* r : meshRenderers_.items()) {
        const Mesh* mesh = r->mesh.get();
        const Material* material = r->sharedMaterial.get();
        if (!mesh || !material || !mesh->drawable()) continue;
        const glm::mat4& model = r->transform().localToWorldMatrix();
        const Mesh::Bounds b = mesh->bounds();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(b.center, 1));
        const float radius = b.radius * MaxScale(model);
        if (!SphereVisible(planes, centre, radius)) continue;
        if (mesh->standIn && mesh->standIn->drawable()) {
            const float w = (viewProjection * glm::vec4(centre, 1)).w;
            if (w > radius && radius * pixelsPerUnit < mesh->standInBelowPixels * w) mesh = mesh->standIn.get();
        }
        const RenderQueue queue = material->drawQueue();
        if (queue == RenderQueue::Transparent) {
            sorted_.push_back({glm::dot(centre - eye, forward), mesh, material, &r->instanceValues, model,
                               glm::vec4(centre, radius)});
            continue;
        }
        auto& list = queue == RenderQueue::Opaque ? frame_.opaque : frame_.additive;
        auto& used = queue == RenderQueue::Opaque ? opaqueUsed : additiveUsed;
        bool fresh = false;
        const size_t index = batchIndex_.Find({mesh->id(), material->id()}, used, fresh);
        if (fresh) {
            MeshBatch& batch = Reuse(list, used, spareMeshBatches_);
            batch.mesh = mesh;
            batch.material = material;
            batch.materialValues = InstanceValues::Of(*material);
        }
        RoomFor(list[index], 1, list, used, spareMeshBatches_);
        list[index].instances.push_back(model);
        list[index].spheres.emplace_back(centre, radius);
        list[index].values.push_back(r->instanceValues.Over(list[index].materialValues));
    }
    // Back to front. An instance joins the last batch of its look unless something drawn after
    // that batch overlaps it on the screen: blending depends on the order only where things
    // overlap, so the picture is the same with far fewer draws (wisps' halos among the clouds).
    std::sort(sorted_.begin(), sorted_.end(), [](const SortedInstance& a, const SortedInstance& b) { return a.depth > b.depth; });
    placed_.clear();
    for (const SortedInstance& s : sorted_) {
        const glm::vec4 rect = ScreenRect(frame_.camera.view, frame_.camera.projection, s.sphere);
        size_t run = transparentUsed;
        for (size_t back = 0; back < std::min(transparentUsed, kRunsLookedBack); ++back) {
            const size_t r = transparentUsed - 1 - back;
            if (frame_.transparent[r].mesh == s.mesh && frame_.transparent[r].material == s.material) {
                run = r;
                break;
            }
        }
        // Drawn with its look's batch, it would go ahead of everything in the later batches.
        if (run < transparentUsed && std::any_of(placed_.begin(), placed_.end(), [&](const PlacedInstance& p) {
                return p.run > run && Overlap(rect, p.rect);
            })) {
            run = transparentUsed;
        }
        if (run == transparentUsed) {
            MeshBatch& fresh = Reuse(frame_.transparent, transparentUsed, spareMeshBatches_);
            fresh.mesh = s.mesh;
            fresh.material = s.material;
            fresh.materialValues = InstanceValues::Of(*s.material);
        }
        placed_.push_back({rect, run});
        RoomFor(frame_.transparent[run], 1, frame_.transparent, transparentUsed, spareMeshBatches_);
        MeshBatch& batch = frame_.transparent[run];
        batch.instances.push_back(s.model);
        batch.spheres.push_back(s.sphere);
        batch.values.push_back(s.values->Over(batch.materialValues));
    }
    Shrink(frame_.opaque, opaqueUsed, spareMeshBatches_);
    Shrink(frame_.additive, additiveUsed, spareMeshBatches_);
    Shrink(frame_.transparent, transparentUsed, spareMeshBatches_);
}

RibbonBatch& RenderScene::RibbonBatchFor(const Material* material, size_t points, size_t& used) {
    // Ribbons whose materials differ only in colour share a draw: the colour goes with each vertex.
    bool fresh = false;
    const size_t index = batchIndex_.Find(material->FoldedKey(), used, fresh);
    if (fresh) Reuse(frame_.ribbons, used, spareRibbonBatches_).material = material;
    RibbonBatch& batch = frame_.ribbons[index];
    // A strip of n points: two vertices and six indices a point.
    const size_t vertices = batch.vertices.size() + 2 * points, indices = batch.indices.size() + 6 * points;
    if (vertices > batch.vertices.capacity() || indices > batch.indices.capacity()) {
        if (!BorrowRoom(batch, frame_.ribbons, used, spareRibbonBatches_, [&](const RibbonBatch& d) {
                return d.vertices.capacity() >= vertices && d.indices.capacity() >= indices;
            })) {
            ReserveMore(batch.vertices, 2 * points);
            ReserveMore(batch.indices, 6 * points);
        }
    }
    return batch;
}

void RenderScene::CollectRibbons() {
    // Batches stay in place between frames; the empty ones are set aside at the end.
    size_t used = 0;
    batchIndex_.BeginPass();
    const glm::vec3 eye = frame_.camera.position;
    // The narrowest a ribbon is drawn, per unit of distance from the eye.
    const float minWidth = kMinRibbonPixels * 2.0f / (std::abs(frame_.camera.projection[1][1]) * float(frame_.height));
    const double now = engine_.time().time;
    for (TrailRenderer* t : trails_.items()) {
        if (!t->sharedMaterial || t->time <= 0) continue;
        ribbonPoints_.clear();
        ReserveMore(ribbonPoints_, t->points().size() + 1);
        const glm::vec4 tint = t->sharedMaterial->FlatTint();
        for (const TrailRenderer::Point& p : t->points()) {
            const float age = std::clamp(float((now - p.time) / t->time), 0.0f, 1.0f);
            ribbonPoints_.push_back({p.position, glm::mix(t->endWidth, t->startWidth, 1 - age),
                                     Lerp(t->startColor, t->endColor, age) * tint});
        }
        // Oldest first; the head sits at the object itself while it still emits.
        std::reverse(ribbonPoints_.begin(), ribbonPoints_.end());
        if (t->emitting && !ribbonPoints_.empty()) {
            const glm::vec3 here = t->transform().position();
            if (glm::distance(here, ribbonPoints_.front().position) > 1e-4f)
                ribbonPoints_.insert(ribbonPoints_.begin(), {here, t->startWidth, t->startColor * tint});
        }
        AppendRibbon(RibbonBatchFor(t->sharedMaterial.get(), ribbonPoints_.size(), used), ribbonPoints_, eye, false, minWidth);
    }
    const auto planes = FrustumPlanes(frame_.camera.projection * frame_.camera.view);
    for (LineRenderer* l : lines_.items()) {
        const size_t n = l->positions.size();
        if (!l->sharedMaterial || n < 2) continue;
        const glm::mat4& model = l->transform().localToWorldMatrix();
        // Lines out of view are not built: a galaxy's many rings mostly lie outside it.
        glm::vec3 low = l->positions[0], high = low;
        for (const glm::vec3& p : l->positions) low = glm::min(low, p), high = glm::max(high, p);
        const glm::vec3 middle = (low + high) * 0.5f;
        const float halfWidth = 0.5f * std::max(l->startWidth, l->endWidth);
        if (l->useWorldSpace ? !SphereVisible(planes, middle, glm::distance(middle, high) + halfWidth)
                             : !SphereVisible(planes, glm::vec3(model * glm::vec4(middle, 1)),
                                              glm::distance(middle, high) * MaxScale(model) + halfWidth)) {
            continue;
        }
        ribbonPoints_.clear();
        const size_t count = l->loop ? n + 1 : n;
        const glm::vec4 tint = l->sharedMaterial->FlatTint();
        for (size_t i = 0; i < count; ++i) {
            const glm::vec3 local = l->positions[i % n];
            const float f = float(i) / float(count - 1);
            ribbonPoints_.push_back({l->useWorldSpace ? local : glm::vec3(model * glm::vec4(local, 1)),
                                     glm::mix(l->startWidth, l->endWidth, f), Lerp(l->startColor, l->endColor, f) * tint});
        }
        AppendRibbon(RibbonBatchFor(l->sharedMaterial.get(), ribbonPoints_.size(), used), ribbonPoints_, eye, l->loop, minWidth);
    }
    // Empty batches leave the frame but keep their buffers for a later one.
    size_t drawn = 0;
    for (size_t i = 0; i < used; ++i) {
        if (frame_.ribbons[i].indices.empty()) continue;
        if (i != drawn) std::swap(frame_.ribbons[drawn], frame_.ribbons[i]);
        ++drawn;
    }
    Shrink(frame_.ribbons, drawn, spareRibbonBatches_);
}

void RenderScene::CollectParticles() {
    size_t used = 0;
    batchIndex_.BeginPass();
    for (ParticleSystem* p : particleSystems_.items()) {
        const Material* material = p->sharedMaterial.get();
        if (!material || p->particles().empty()) continue;
        // Systems whose materials differ only in colour share a draw: the colour goes with
        // each particle.
        bool fresh = false;
        const size_t index = batchIndex_.Find(material->FoldedKey(), used, fresh);
        if (fresh) Reuse(frame_.particles, used, spareParticleBatches_).material = material;
        ParticleBatch& batch = frame_.particles[index];
        const size_t need = batch.particles.size() + p->particles().size();
        if (need > batch.particles.capacity() &&
            !BorrowRoom(batch, frame_.particles, used, spareParticleBatches_,
                        [need](const ParticleBatch& d) { return d.particles.capacity() >= need; })) {
            ReserveMore(batch.particles, p->particles().size());
        }
        const glm::vec4 tint = material->FlatTint();
        for (const ParticleSystem::Particle& q : p->particles()) {
            const float life = q.age / q.lifetime;
            const float size = q.size * glm::mix(1.0f, p->endSizeFactor, life);
            batch.particles.push_back(
                {glm::vec4(p->WorldPosition(q), size), q.color * Lerp(glm::vec4(1), p->endTint, life) * tint});
        }
    }
    Shrink(frame_.particles, used, spareParticleBatches_);
}

}  // namespace qv
