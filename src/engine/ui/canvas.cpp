/*
 * Ties a canvas to the UI system and works out its scale. Enabling registers it and disabling
 * unregisters it, both skipped when the engine has no UI system. The scale comes from an enabled
 * scaler on the same object.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {

float Canvas::ScaleFactorFor(glm::vec2 screenSize) const {
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        return scaler->ScaleFactorFor(screenSize);
    }
    return 1;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (UiSystem* ui = gameObject().engine().GetSystem<UiSystem>()) ui->RegisterCanvas(this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = gameObject().engine().GetSystem<UiSystem>()) ui->UnregisterCanvas(this);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    // The ratios and logarithms below need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 1600x600 screen against 800x600 has logs 1 and 0, so a match of 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace qv
