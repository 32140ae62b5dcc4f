#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "game/sky/fadable_module.hpp"

namespace qv {

class Material;

// A sky picture (a cloud layer, the overcast sky, the star field) fading its one material: the
// alpha, the density and the colour's alpha follow the fade, and the shade takes the colour of the
// empty sky so the picture sits in it at every hour.
class PicFadableModule : public FadableModule {
public:
    float Ori_alpha = 1;        // "_Alpha" when fully shown
    float Ori_color_alpha = 1;  // "_Color" alpha when fully shown
    std::shared_ptr<Material> materials;
    float fadeTime = 10;  // the fade clock runs from 0 to this
    // Starts and stops the sky wind with the fade (the ambience reads it).
    bool skywind = false;

    float fullDense = 0.6f;  // "_Dense" when fully shown

    // At creation the fade clock is 0: nothing shows. (An element first woken by its fade-in keeps
    // the fade it was given.)
    void Awake() override { ApplyRatio(changeDegradeWithTime / fadeTime); }
    void ApplyRatio(float ratio);

protected:
    void FadeInStep(bool initDo) override;
    void FadeOutStep(bool initDo) override;
    void PerFrame(float dt) override;

private:
    glm::vec4 lastBack_{-1};
};

}  // namespace qv
