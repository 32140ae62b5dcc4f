#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

class Image;
class Text;

// The run's gem counter: hidden until a gem is gathered, then it flashes up yellow (0.1 s), stays
// 5 s and fades out white over 8 s. A gem gathered meanwhile starts the flash again.
class HasCoinShow4PlayStatus : public Component {
public:
    static constexpr glm::vec4 kYellow{1, 235.0f / 255, 4.0f / 255, 1};
    static constexpr double kRise = 0.1, kHold = 5, kFade = 8;

    Ref<Text> text;
    Ref<Image> _image;
    int cnt = 0;

    void SetNumWithFade(int num);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(double t);
    double flashAt_ = -1;  // the game time the running flash started, -1 without one
    glm::vec4 from_{kYellow.r, kYellow.g, kYellow.b, 0};
    float textFrom_ = 0;
    Subscription gems_;
};

}  // namespace qv
