#include "content/sky/sky_looks.hpp"

#include <algorithm>
#include <cmath>

#include "content/world/world_looks.hpp"
#include "game/sky/day_manager.hpp"

namespace qv {

namespace {

glm::vec4 Hex(uint32_t rgb) {
    return {float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255, float(rgb & 0xff) / 255, 1};
}

// A cloud: lit by the sun, its shade the colour of the empty sky ("_BackColor", which the fade
// keeps at the camera's background), a soft rim toward the light.
std::shared_ptr<Material> Cloud(glm::vec4 body, float shade, float rim, RenderQueue queue) {
    auto m = std::make_shared<Material>("Lit", queue);
    m->SetColor(body);
    m->SetColor("_BackColor", glm::vec4(0.5f, 0.6f, 0.8f, shade));
    m->SetColor("_RimColor", glm::vec4(rim, rim, rim * 1.05f, 1));
    m->SetFloat("_RimRange", 2.2f);
    m->SetFloat("_Alpha", 0);
    return m;
}

std::shared_ptr<Material> Glow(glm::vec4 tint, float strength, float range) {
    auto m = std::make_shared<Material>("Glow", RenderQueue::Additive);
    m->SetColor(tint);
    m->SetFloat("_Strength", strength);
    m->SetFloat("_GlowRange", range);
    m->SetFloat("_Alpha", 0);
    return m;
}

std::shared_ptr<Material> Drops(glm::vec4 tint) {
    auto m = std::make_shared<Material>("Particle", RenderQueue::Transparent);
    m->SetColor(tint);
    return m;
}

// A thin bright line, soft at both ends: a rain drop seen falling.
Texture RainStreak() {
    Texture t;
    t.width = 16;
    t.height = 64;
    t.channels = 4;
    t.pixels.assign(size_t(t.width * t.height * 4), 255);
    for (int y = 0; y < t.height; ++y) {
        const float along = 1 - std::abs((float(y) + 0.5f) / float(t.height) * 2 - 1);
        for (int x = 0; x < t.width; ++x) {
            const float across = std::max(0.0f, 1 - std::abs((float(x) + 0.5f) / float(t.width) * 2 - 1) * 4);
            t.pixels[size_t((y * t.width + x) * 4 + 3)] = uint8_t(255 * across * std::sqrt(along));
        }
    }
    return t;
}

// The mesh mirrored through its middle plane (z to -z), faces kept facing out.
std::shared_ptr<Mesh> TurnedOver(const Mesh& mesh) {
    auto turned = std::make_shared<Mesh>(mesh);
    for (glm::vec3& p : turned->positions) p.z = -p.z;
    for (glm::vec3& n : turned->normals) n.z = -n.z;
    for (size_t i = 0; i + 2 < turned->indices.size(); i += 3) std::swap(turned->indices[i + 1], turned->indices[i + 2]);
    if (mesh.standIn) turned->standIn = TurnedOver(*mesh.standIn);
    return turned;
}

SkyLooks Make() {
    SkyLooks s;
    for (size_t i = 0; i < s.blobs.size(); ++i) s.blobs[i] = TurnedOver(*Looks().blobs[i]);
    const auto T = RenderQueue::Transparent;
    s.farThick = Cloud({0.9f, 0.9f, 0.93f, 1}, 0.7f, 0.28f, RenderQueue::Opaque);
    s.farThin = Cloud({0.88f, 0.9f, 0.95f, 1}, 0.6f, 0.2f, T);
    s.nearThin = Cloud({0.95f, 0.95f, 0.97f, 1}, 0.5f, 0.3f, T);
    s.nearThick = Cloud({0.93f, 0.93f, 0.95f, 1}, 0.65f, 0.32f, RenderQueue::Opaque);
    // Slate grey with a faint glow of its own, so the storm still stands out of the dark it brings.
    s.thunder = Cloud({0.55f, 0.57f, 0.68f, 1}, 0.3f, 0.3f, RenderQueue::Opaque);
    s.thunder->SetColor("_EmissionColor", glm::vec4(0.1f, 0.1f, 0.16f, 1));
    s.lightning = Glow({0.75f, 0.8f, 1, 1}, 0, 0.6f);
    s.overcast = Cloud({0.84f, 0.86f, 0.9f, 1}, 0.55f, 0.2f, RenderQueue::Opaque);
    s.fog = Cloud({0.92f, 0.94f, 0.98f, 1}, 0.4f, 0.1f, T);
    s.stars = Glow({0.85f, 0.9f, 1, 1}, 2.4f, 1.2f);
    s.lessCloud = Cloud({0.94f, 0.94f, 0.96f, 1}, 0.6f, 0.3f, T);
    s.flyCloud = Cloud({0.95f, 0.95f, 0.97f, 1}, 0.5f, 0.3f, T);
    s.roundCloud = Cloud({0.92f, 0.92f, 0.95f, 1}, 0.6f, 0.3f, RenderQueue::Opaque);
    s.rainStreak = RainStreak();
    s.rain = Drops({0.7f, 0.78f, 0.95f, 0.8f});
    s.snow = Drops({1, 1, 1, 0.9f});
    s.meteor = std::make_shared<Material>("Ribbon", RenderQueue::Additive);
    s.meteor->SetColor(glm::vec4(1, 0.95f, 0.8f, 1));
    return s;
}

}  // namespace

void PaintDayColours(DayManager& day) {
    day.DawnLight = Hex(0xFFB38A);
    day.DawnBackgroud = Hex(0xF3A6A0);
    day.DayLight = Hex(0xFFF6E8);
    day.DayBackgroud = Hex(0x7FB6F0);
    day.DuskLight = Hex(0xFF8C5A);
    day.DuskBackgroud = Hex(0x6D5A9E);
    day.NightLight = Hex(0x8FA6FF);
    day.NightBackgroud = Hex(0x0E1A3A);
    day.Prepare();
}

const SkyLooks& SkyLook() {
    static const SkyLooks looks = Make();
    // The streak lives in the looks themselves: the rain points at the kept copy.
    static const bool pointed = (looks.rain->mainTexture = &looks.rainStreak, true);
    (void)pointed;
    return looks;
}

}  // namespace qv
