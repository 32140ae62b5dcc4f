#include "game/ui/gem_flash_show.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/current_play_record_manager.hpp"

namespace qv {

namespace {
double Now() { return Engine::Current().time().time; }
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float f) { return a + (b - a) * f; }
}  // namespace

void HasCoinShow4PlayStatus::Awake() {
    if (!text) text = gameObject().GetComponentInChildren<Text>(true);
    if (!_image) _image = gameObject().GetComponentInChildren<Image>(true);
}

void HasCoinShow4PlayStatus::OnEnable() {
    flashAt_ = -1;
    if (Image* i = _image.Get()) i->color = {kYellow.r, kYellow.g, kYellow.b, 0};
    if (Text* t = text.Get()) t->color = {1, 1, 1, 0};
    gems_ = CurrentPlayRecordManager::collectChanged.Add([this](int collect) { SetNumWithFade(collect); });
}

void HasCoinShow4PlayStatus::OnDisable() { gems_.Cancel(); }

void HasCoinShow4PlayStatus::SetNumWithFade(int num) {
    cnt = num;
    // The running flash ends where it is and the new one rises from there.
    Image* image = _image.Get();
    Text* label = text.Get();
    from_ = image ? image->color : glm::vec4(kYellow.r, kYellow.g, kYellow.b, 0);
    textFrom_ = label ? label->color.a : 0;
    flashAt_ = Now();
    Apply(0);
}

void HasCoinShow4PlayStatus::Update() {
    if (Text* t = text.Get()) {
        const std::string s = std::to_string(cnt);
        if (t->text != s) t->text = s;
    }
    if (flashAt_ >= 0) Apply(Now() - flashAt_);
}

void HasCoinShow4PlayStatus::Apply(double t) {
    Image* image = _image.Get();
    Text* label = text.Get();
    glm::vec4 color;
    float alpha;
    if (t < kRise) {
        const float f = float(t / kRise);
        color = Lerp(from_, kYellow, f);
        alpha = textFrom_ + (1 - textFrom_) * f;
    } else if (t < kRise + kHold) {
        color = kYellow;
        alpha = 1;
    } else {
        const float f = float(std::min(1.0, (t - kRise - kHold) / kFade));
        color = Lerp(kYellow, glm::vec4(1, 1, 1, 0), f);
        alpha = 1 - f;
        if (f >= 1) flashAt_ = -1;
    }
    if (image) image->color = color;
    if (label) label->color.a = alpha;
}

}  // namespace qv
