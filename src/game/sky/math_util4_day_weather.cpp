#include "game/sky/math_util4_day_weather.hpp"

#include <ctime>
#include <limits>
#include <optional>

namespace qv {

namespace {
std::optional<Pcg32>& Stored() {
    static std::optional<Pcg32> generator;
    return generator;
}
}  // namespace

int MathUtil4DayWeather::DateTimeSeed() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_yday counts from 0 and tm_mon from 0: the day of the year and the month count from 1.
    return (local.tm_yday + 1) + (local.tm_mon + 1) + local.tm_wday + local.tm_hour + local.tm_min / 3;
}

Pcg32& MathUtil4DayWeather::Generator() {
    std::optional<Pcg32>& g = Stored();
    if (!g) g.emplace(uint64_t(DateTimeSeed()));
    return *g;
}

void MathUtil4DayWeather::Seed(uint64_t seed) { Stored().emplace(seed); }

int MathUtil4DayWeather::Rnd(int range) { return range <= 0 ? 0 : int(Generator().Below(uint32_t(range))); }

bool MathUtil4DayWeather::EqualZero(float num) { return num < std::numeric_limits<float>::denorm_min(); }

}  // namespace qv
