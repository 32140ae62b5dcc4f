/*
 * Chooses which cloud elements show. A choice clears the flags, sets those of its set, lets Adjust
 * drop what clashes with the weather, and then calls DoActive to put the flags into effect; keep
 * that order. The performance setting works twice: it picks the weights of the draw, and it stops
 * the heavy sets from setting their flags.
 */
#include "game/sky/sky_cloud_manage.hpp"

#include "game/frame/rnd_util.hpp"
#include "game/sky/day_manager.hpp"
#include "game/sky/sky_seam.hpp"
#include "game/sky/sky_weather_manage.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

void SkyCloudManage::AwakeInit() { ConnectSky(); }
void SkyCloudManage::OnDestroy() { DisconnectSky(); }

bool SkyCloudManage::PerformanceSaving() {
    const auto* settings = Engine::Current().FindObjectOfType<UserSettingManager>(true);
    // Without a settings object, saving counts as off.
    return settings && settings->_PerformSavetOn;
}

void SkyCloudManage::Init() {
    // The order must match the Element enum, because flags are addressed by index: thunder_cloud
    // stands fifth, as ThunderCloudElement is 4.
    SetElements({w_far_thick, w_far_thin, w_cloud_thin, w_cloud_thick, thunder_cloud, thunder_light, cloudy_sky, w_fog,
                 star_view, meteor_view, less_cloud, cloud_one, cloud_two});
    Performance();
}

void SkyCloudManage::Performance() {
    // Cleared first so that a repeated call does not pile up weights. In the normal list code 9
    // holds 60 of a total of 115; in the performance list the heavy codes weigh 0.
    prop.Clear();
    if (!PerformanceSaving()) {
        prop.Add(normalWeights);
        return;
    }
    prop.Add(performanceWeights);
    // A light set that is already showing may stay; only a heavy one is replaced by a clear sky.
    if (IsOn(ThunderCloudElement) || IsOn(ThunderLight) || IsOn(CloudySky) || IsOn(LessCloudElement)) ChangeClearSky();
}

void SkyCloudManage::OnlyCloudySky() {
    if (!PerformanceSaving()) Flag(CloudySky);
}

void SkyCloudManage::ThunderCloud() {
    if (!PerformanceSaving()) Flag(ThunderCloudElement);
}

void SkyCloudManage::LightThunderCloudSky() {
    if (PerformanceSaving()) return;
    Flag(ThunderCloudElement);
    Flag(ThunderLight);
}

void SkyCloudManage::LessCloud() {
    if (!PerformanceSaving()) Flag(LessCloudElement);
}

void SkyCloudManage::ApplySet(int code) {
    switch (code) {
        case 0:
        case 9: OnlyCloudySky(); break;
        case 1: thinNearCloud(); break;
        case 2: thickNearCloud(); break;
        case 3: OnlyFarCloudThink(); break;
        case 4: OnlyFarCloudThin(); break;
        case 5: ThunderCloud(); break;
        case 6: LightThunderCloudSky(); break;
        case 7: SetStar(); break;
        case 8: MeteorView(); break;
        case 10: LessCloud(); break;
        case 11: FlyCloud(); break;
        case 12: RoundCloud(); break;
        default: break;
    }
}

void SkyCloudManage::SelectDefault() {
    ClearFlags();
    // With performance saving on this sets no flag, so the default becomes a clear sky.
    OnlyCloudySky();
    Adjust();
    DoActive(true);
}

void SkyCloudManage::Adjust() {
    auto* weather = Engine::Current().FindObjectOfType<SkyWeatherManage>(true);
    if (weather && weather->RainOrSnow()) Unflag(StarView);
    // This comes before the darkness test below: on a snow day the thunder cloud is already gone
    // there, so the sky is not forced dark for it.
    if (weather && weather->SnowDayOn()) Unflag(ThunderCloudElement);
    auto* day = Engine::Current().FindObjectOfType<DayManager>(true);
    if (!day) return;
    if (IsOn(ThunderCloudElement)) day->Force2DarkIn();
    else day->Force2DarkOut();
}

void SkyCloudManage::GalaxyMode() {
    ClearFlags();
    // 99 times in 100 the stars stand alone; otherwise meteors join them.
    if (RndUtil::Rate100(galaxyStarsChance)) SetStar();
    else MeteorView();
    Adjust();
    DoActive(false);
}

void SkyCloudManage::GuardMode() { ChangeClearSky(); }

void SkyCloudManage::ChangeClearSky() {
    ClearFlags();
    // With no flags left, this call serves to release a darkness forced by an earlier thunder
    // cloud.
    Adjust();
    DoActive(false);
}

void SkyCloudManage::Story1() {
    ClearFlags();
    SetStar();
    Adjust();
    DoActive(true);
}

}  // namespace qv
