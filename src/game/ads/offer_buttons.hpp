#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Button;
class Image;

// The shop's more-gems button: a straight gem reward for a video, then a cool-down.
class MoreAdsBtn : public SceneSingleton<MoreAdsBtn> {
public:
    static constexpr float kCool = 100;
    Ref<Image> _image;
    Ref<Button> _button;

    void OnPress();
    // The more-gems cool-down, replacing the one still running.
    void BtnCooling();
    void OnDestroy() override { _straightReward.Stop(); }

private:
    RoutineHandle _straightReward;
};

// The crystal-ball button: a video switches the ball on for the button's cool-down, and while it
// is on, bursting wisps drop more.
class HighGemRateBtn : public SceneSingleton<HighGemRateBtn> {
public:
    static constexpr float kCool = 1200;
    static inline bool _active_ball = false;
    Ref<Image> _image;
    Ref<Button> _button;
    ObjectRef _Glow;

    void OnPress();
    // The ball's state outlives the scene: a new button shows it as it is.
    void Start() override { SetActive(_active_ball); }
    void SetActive(bool active);
    // The ball's cool-down: on for its length, off at its end.
    void BtnBallCooling();
    void OnDestroy() override { _BtnBallCooling.Stop(); }

private:
    RoutineHandle _BtnBallCooling;
};

// The pause panel's call-a-fellow button.
class SpecialBtn : public SceneSingleton<SpecialBtn> {
public:
    Ref<Button> _button;
    void OnPress();
    // ButtonManager's action without its cool-down.
    void SpecialSuccess();
};

// The pause panel's more-difficult button.
class LevelUpBtn : public SceneSingleton<LevelUpBtn> {
public:
    Ref<Button> _button;
    void OnPress();
    // ButtonManager's action without its cool-down.
    void LevelUpSuccess();
};

// Hides its object at start when the advertising offers are off.
class NoAdsHideController : public Component {
public:
    void Start() override;
};

}  // namespace qv
