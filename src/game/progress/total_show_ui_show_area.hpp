#pragma once
#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Text;

// Lights the round total up on every score and lets it fade out when no score comes.
class TotalShowUIShowArea : public SceneSingleton<TotalShowUIShowArea> {
public:
    static constexpr float showTime = 10.0f;
    static constexpr float fadeTime = 3.0f;

    float lastChangeTime = 0;

    void Change();
    void Start() override;
    void Update() override;

private:
    Text* Shown();
    Ref<Text> text_;
};

}  // namespace qv
