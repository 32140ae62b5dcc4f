/*
 * Works out a frame's figures from its batch lists and interface quads without drawing, so the
 * null renderer can report them headless.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace qv {

FrameStats CountFrame(const RenderFrame& frame) {
    FrameStats s;
    if (frame.hasCamera && frame.camera.clearFlags == CameraClearFlags::Skybox) {
        ++s.drawCalls;
        ++s.triangles;
    }
    for (const auto* list : {&frame.opaque, &frame.transparent, &frame.additive}) {
        for (const MeshBatch& b : *list) {
            ++s.drawCalls;
            s.instances += int64_t(b.instances.size());
            // The mesh is followed without a check, so each batch must hold one. A mesh of 12
            // triangles with 5 instances adds 60.
            s.triangles += int64_t(b.mesh->TriangleCount() * b.instances.size());
        }
    }
    for (const RibbonBatch& b : frame.ribbons) {
        ++s.drawCalls;
        s.triangles += int64_t(b.indices.size() / 3);
    }
    for (const ParticleBatch& b : frame.particles) {
        ++s.drawCalls;
        s.instances += int64_t(b.particles.size());
        s.triangles += 2 * int64_t(b.particles.size());
    }
    if (frame.ui) {
        const Texture* current = nullptr;
        bool first = true;
        for (const UiQuad& q : frame.ui->quads) {
            // Painting order is kept, so textures A, A, B, A cost three calls. Without `first`, an
            // opening quad with a null texture would match the starting `current` and go
            // uncounted.
            if (first || q.texture != current) ++s.drawCalls;
            first = false;
            current = q.texture;
            s.triangles += 2;
        }
    }
    return s;
}

}  // namespace qv
