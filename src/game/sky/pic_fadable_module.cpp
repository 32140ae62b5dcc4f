/*
 * Turns the fade clock into material values. ApplyRatio does all the writing; the fade steps move
 * the clock at once when an instant change is asked for, and otherwise PerFrame carries it on from
 * where it stands, so a fade reversed halfway does not jump.
 */
#include "game/sky/pic_fadable_module.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

void PicFadableModule::ApplyRatio(float ratio) {
    if (!materials) return;
    ratio = glm::clamp(ratio, 0.0f, 1.0f);
    Material& m = *materials;
    m.SetFloat("_Alpha", ratio * Ori_alpha);
    if (m.HasProperty("_Dense")) m.SetFloat("_Dense", ratio * fullDense);
    if (m.HasProperty("_Color")) {
        // The colour is read back first so that only its alpha changes.
        glm::vec4 colour = m.GetColor("_Color");
        colour.a = ratio * Ori_color_alpha;
        m.SetColor("_Color", colour);
    }
    if (m.HasProperty("_BackColor")) {
        if (const Camera* camera = GameUtil::GetCamera()) {
            lastBack_ = camera->backgroundColor;
            m.SetColor("_BackColor", lastBack_);
        }
    }
}

void PicFadableModule::FadeInStep(bool initDo) {
    if (initDo) {
        // Just short of the end, at a ratio of 0.999, so the clock still moves on the next frame
        // and PerFrame writes the full value.
        changeDegradeWithTime = fadeTime - 0.01f;
        ApplyRatio(changeDegradeWithTime / fadeTime);
    }
}

void PicFadableModule::FadeOutStep(bool initDo) {
    if (initDo) {
        changeDegradeWithTime = 0;
        ApplyRatio(0);
    }
}

void PicFadableModule::PerFrame(float dt) {
    bool changed = RunFadeClock(dt, fadeTime);
    // A shown picture also follows the sky's colour as the clock turns, not only while it fades.
    if (!changed && materials && materials->HasProperty("_BackColor")) {
        const Camera* camera = GameUtil::GetCamera();
        // Comparing with the colour last written spares the material a write on frames where
        // nothing changed.
        changed = camera && camera->backgroundColor != lastBack_;
    }
    if (changed) ApplyRatio(changeDegradeWithTime / fadeTime);
}

}  // namespace qv
