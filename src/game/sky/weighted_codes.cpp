#include "game/sky/weighted_codes.hpp"

#include "game/sky/math_util4_day_weather.hpp"

namespace qv {

void WeightedCodes::Add(Weights weights) {
    for (const auto& [code, weight] : weights) propList.insert(propList.end(), size_t(weight > 0 ? weight : 0), code);
}

int WeightedCodes::Select(bool forceDifferent) {
    // Init fills the list before any draw; an empty one gives the clear code rather than a read
    // past its end.
    if (propList.empty()) return lastProp = 0;
    auto draw = [this] { return propList[size_t(MathUtil4DayWeather::Rnd(int(propList.size())))]; };
    int code = draw();
    for (int i = 0; forceDifferent && code == lastProp && i < redraws; ++i) code = draw();
    lastProp = code;
    return code;
}

}  // namespace qv
