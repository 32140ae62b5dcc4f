#include "game/ui/ui_effects.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace qv {

void GlowUI::OnEnable() {
    loop_.Kill();
    auto* image = GetComponent<Image>();
    if (!image) return;
    const Ref<Image> target(image);
    const auto get = [target] { return target.Get() ? target.Get()->color : glm::vec4(0); };
    const auto set = [target](const glm::vec4& c) {
        if (Image* i = target.Get()) i->color = c;
    };
    // Started where each round ends, so a restart does not flash back to the image's own alpha.
    image->SetAlpha(0.1f);
    loop_ = Tween::Sequence();
    loop_.Append(Tween::Fade(&gameObject(), get, set, 0.1f, 1))
        .Append(Tween::Fade(&gameObject(), get, set, 0.3f, 2))
        .Append(Tween::Fade(&gameObject(), get, set, 0.1f, 3));
    loop_.SetLoops(-1).SetRealTime().SetLink(&gameObject());
}

void GlowUI::OnDisable() { loop_.Kill(); }

void ChangeSize::OnEnable() {
    transform().SetLocalScale(glm::vec3(1));
    // In real time: the screens it serves may come up while the game clock is slowed or stopped.
    Tween::Scale(transform(), glm::vec3(endSize), time).SetRealTime();
}

}  // namespace qv
