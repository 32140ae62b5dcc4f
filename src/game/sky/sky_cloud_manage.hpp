#pragma once
#include <array>

#include "game/sky/sky_element_manage.hpp"

namespace qv {

// The clouds round the bird: thirteen sky elements, one flag each, and their sets (drawn from a
// weighted list, or the default, a mode's or a clear sky). With performance saving on, the heavy
// sets are never shown.
class SkyCloudManage : public SkyElementManage<SkyCloudManage> {
public:
    enum Element {
        FarThick, FarThin, CloudThin, CloudThick, ThunderCloudElement, ThunderLight, CloudySky, Fog, StarView,
        MeteorViewElement, LessCloudElement, CloudOne, CloudTwo, elementCount
    };

    Ref<FadableModule> w_far_thick, w_far_thin, w_cloud_thin, w_cloud_thick, thunder_cloud, thunder_light, cloudy_sky,
        w_fog, star_view, meteor_view, less_cloud, cloud_one, cloud_two;

    static constexpr std::array<WeightedCodes::Weight, 7> normalWeights = {
        {{1, 10}, {2, 10}, {3, 10}, {7, 10}, {8, 5}, {9, 60}, {10, 10}}};
    static constexpr std::array<WeightedCodes::Weight, 7> performanceWeights = {
        {{1, 5}, {2, 0}, {3, 5}, {7, 8}, {8, 2}, {9, 0}, {10, 0}}};
    static constexpr float galaxyStarsChance = 99;  // percent; else stars with meteors

    void Start() override { Init(); }
    void AwakeInit() override;
    void OnDestroy() override;

    // The elements and the weights, once; the start-up sky only clears the flags and weighs again.
    void Init();
    // The weights for the performance setting, and the heavy sets put out when it is on.
    void Performance();
    void SelectDefault();
    void Adjust();
    void GalaxyMode();
    void GuardMode();
    void ChangeClearSky();
    void Story1();

    // The set of a code; an unknown code sets nothing (a clear sky).
    void ApplySet(int code) override;

    void OnlyCloudySky();
    void thinNearCloud() { Flag(CloudThin); }
    void thickNearCloud() { Flag(CloudThick); }
    void OnlyFarCloudThink() { Flag(FarThick); }
    void OnlyFarCloudThin() { Flag(FarThin); }
    void ThunderCloud();
    void LightThunderCloudSky();
    void SetStar() { Flag(StarView); }
    void MeteorView() {
        Flag(StarView);
        Flag(MeteorViewElement);
    }
    void LessCloud();
    void FlyCloud() { Flag(CloudOne); }
    void RoundCloud() { Flag(CloudTwo); }
    void StarSky() { Flag(StarView); }
    void ThunderSky() { Flag(ThunderCloudElement); }

    bool IsOn(Element e) const { return Flagged(size_t(e)); }

private:
    void Flag(Element e) { SkyElementManage::Flag(size_t(e)); }
    void Unflag(Element e) { SkyElementManage::Unflag(size_t(e)); }
    static bool PerformanceSaving();
};

}  // namespace qv
