#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace qv {

// The root of a widget tree, laid out over the whole screen. Canvases paint in ascending
// sortingOrder, each in the order of its hierarchy.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    // Canvas units to screen pixels, from the canvas scaler on this object (1 without one).
    float ScaleFactorFor(glm::vec2 screenSize) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// How canvas units map to the screen. With ScaleWithScreenSize the canvas behaves as if the screen
// had the reference resolution: matchWidthOrHeight 0 fits the width, 1 the height, and values between
// blend the two (in log space, so a screen twice as wide and half as tall is unchanged at 0.5).
// That serves portrait and landscape alike.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // with ConstantPixelSize

    float ScaleFactorFor(glm::vec2 screenSize) const;
};

// Fades, disables or makes click-through a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the widgets below it to its rectangle (a scroll view's viewport).
class RectMask2D : public Component {};

}  // namespace qv
