#include "game/sky/sky_weather_manage.hpp"

namespace qv {

void SkyWeatherManage::Init() {
    skyElementList = {rain, snow};
    boolList.assign(skyElementList.size(), false);
    // A second Init adds a second copy of each entry: the shares stay the same.
    prop.Add(weights);
}

void SkyWeatherManage::ChangeForce(bool forceDifferent) {
    ClearFlags();
    Select(forceDifferent);
    DoActive();
}

void SkyWeatherManage::Select(bool forceDifferent) { ApplyCode(prop.Select(forceDifferent)); }

void SkyWeatherManage::ApplyCode(int code) {
    if (code == RainCode) Rain();
    else if (code == SnowCode) Snow();
}

void SkyWeatherManage::Story1() {
    ClearFlags();
    DoActive();
}

void SkyWeatherManage::DoActive() {
    for (size_t i = 0; i < skyElementList.size() && i < boolList.size(); ++i) {
        FadableModule* element = skyElementList[i].Get();
        if (!element) continue;
        if (boolList[i]) element->FadeIn(false);
        else element->FadeOut(false);
    }
}

bool SkyWeatherManage::RainOrSnow() const {
    for (const bool on : boolList) {
        if (on) return true;
    }
    return false;
}

int SkyWeatherManage::CurrentCode() const {
    if (!boolList.empty() && boolList[0]) return RainCode;
    if (SnowDayOn()) return SnowCode;
    return Clear;
}

}  // namespace qv
