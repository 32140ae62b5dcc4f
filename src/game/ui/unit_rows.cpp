/*
 * Shows the bird's health and energy as rows of coloured units or as slider bars. The two base
 * classes do the drawing and ask their subclasses for the numbers, which are read afresh every
 * frame. How many units a row shows and how long a bar is are settled in OnEnable(), so a changed
 * limit shows there only after the object is enabled again.
 */
#include "game/ui/unit_rows.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/sprite_health_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/profile/upgradable_data_provider.hpp"

namespace qv {

namespace {

// Searched on each call, so a replaced bird is picked up; null without a bird or without the
// component.
template <class T>
T* OnBird() {
    GameObject* bird = GameUtil::GetPlayer();
    return bird ? bird->GetComponentInChildren<T>(true) : nullptr;
}

void Paint(Transform* child, const glm::vec4& color) {
    if (auto* image = child->gameObject().GetComponent<Image>()) image->color = color;
}

}  // namespace

void UnitRowShow::OnEnable() {
    Reading r{};
    if (!Read(r)) return;
    int i = 0;
    for (Transform* child : transform().children()) child->gameObject().SetActive(i++ < r.limit);
}

void UnitRowShow::Update() {
    Reading r{};
    if (!Read(r)) return;
    const std::vector<Transform*>& children = transform().children();
    int shown = 0;
    for (Transform* child : children) {
        if (!child->gameObject().activeSelf()) continue;
        Paint(child, shown++ < r.whole ? finalColor : darkColor);
    }
    // Paints over the dark colour the loop just gave this unit. With limit 5, whole 3 and part
    // 0.5, children 0 to 2 are final, 4 is dark and 3 lies halfway: red goes from 0.2 to 0.6 with
    // the default colours. At full health the index is that of a hidden child or past the end,
    // which the bounds test stops.
    if (r.whole >= 0 && r.whole < int(children.size())) {
        const float part = std::clamp(r.part, 0.0f, 1.0f);
        Paint(children[std::size_t(r.whole)], darkColor + (lightColor - darkColor) * part);
    }
}

bool HealthUIShow::Read(Reading& out) const {
    const auto* health = OnBird<PlayerSpriteHealthManager>();
    if (!health) return false;
    out = {UpgradableDataProvider::Instance().MaxHealth, health->health, health->currentDotHealth};
    return true;
}

bool EnegyUIShow::Read(Reading& out) const {
    const auto* enegy = OnBird<EnegyController>();
    if (!enegy) return false;
    out = {enegy->GetMaxEnegy(), enegy->m_enegy, enegy->dotEnegy};
    return true;
}

void UnitBarShow::OnEnable() {
    if (auto* rt = GetComponent<RectTransform>()) rt->sizeDelta = {pixelsPerUnit * float(Limit()), 10};
}

void UnitBarShow::Update() {
    auto* slider = GetComponent<Slider>();
    if (!slider) return;
    // At least 1, so a limit of 0 does not leave the slider with an empty range.
    slider->maxValue = float(std::max(1, Limit()));
    slider->SetValueWithoutNotify(float(Current()));
}

int HealthShow::Limit() const { return UpgradableDataProvider::Instance().MaxHealth; }
int HealthShow::Current() const {
    const auto* health = OnBird<PlayerSpriteHealthManager>();
    return health ? health->health : 0;
}

int EnegyShow::Limit() const { return UpgradableDataProvider::Instance().MaxEnegy; }
int EnegyShow::Current() const {
    const auto* enegy = OnBird<EnegyController>();
    return enegy ? enegy->m_enegy : 0;
}

}  // namespace qv
