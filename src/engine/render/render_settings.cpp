/*
 * Turns the settings asked for into what the backend will draw, in three steps: the request held
 * to the context's limits, the play look's cuts unless the frame is a still one, then performance
 * saving, which applies to still frames too.
 */
#include "engine/render/render_settings.hpp"

#include <algorithm>

namespace qv {

RenderQuality QualityFor(const RenderSettings& s, const RenderLimits& limits) {
    RenderQuality q;
    q.samples = std::clamp(s.multisamples, 1, std::max(limits.maxSamples, 1));
    q.glow = s.glow.enabled && s.glow.intensity > 0 && s.glow.blurPasses > 0;
    const PlayLook play = s.playLook.value_or(StartingPlayLook(limits));
    if (!s.stillFrame) {
        // These tests rely on PlayLook being declared from least to most: Glow loses only the
        // samples, Plain loses both.
        if (play < PlayLook::Full) q.samples = 1;
        if (play < PlayLook::Glow) q.glow = false;
        if (play == PlayLook::Coarser) {
            q.sceneScale = std::clamp(s.coarserScale, 0.25f, 1.0f);
        } else if (play < PlayLook::Plain || (s.performanceSaving && limits.software)) {
            q.sceneScale = std::clamp(s.coarseScale, 0.25f, 1.0f);
        }
    }
    q.glowDivisor = std::max(s.glow.divisor, 1);
    q.blurPasses = s.glow.blurPasses;
    q.glowIntensity = s.glow.intensity;
    if (s.performanceSaving) {
        q.samples = 1;
        // Divisor 4 and 2 passes become 8 and 1.
        q.glowDivisor *= 2;
        q.blurPasses = std::max(q.blurPasses - 1, 1);
    }
    return q;
}

PlayLook StartingPlayLook(const RenderLimits& limits) { return limits.software ? PlayLook::Plain : PlayLook::Full; }

}  // namespace qv
