/*
 * Keeps the weather as two flags, rain at index 0 and snow at 1, in the order Init() lists the
 * elements; reordering them would swap the weathers.
 */
#include "game/sky/sky_weather_manage.hpp"

namespace qv {

void SkyWeatherManage::Init() {
    SetElements({rain, snow});
    prop.Clear();
    prop.Add(weights);
}

void SkyWeatherManage::ApplySet(int code) {
    if (code == RainCode) Rain();
    else if (code == SnowCode) Snow();
}

void SkyWeatherManage::Story1() {
    ClearFlags();
    DoActive(false);
}

int SkyWeatherManage::CurrentCode() const {
    if (Flagged(0)) return RainCode;
    if (SnowDayOn()) return SnowCode;
    return Clear;
}

}  // namespace qv
