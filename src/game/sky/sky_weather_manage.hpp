#pragma once
#include <array>

#include "game/sky/sky_element_manage.hpp"

namespace qv {

// Rain or snow, or neither: weather codes 0 clear, 1 rain, 2 snow, drawn from a weighted list
// (rain 10 %, snow 10 %, clear 80 %).
class SkyWeatherManage : public SkyElementManage<SkyWeatherManage> {
public:
    enum Code { Clear = 0, RainCode = 1, SnowCode = 2 };

    Ref<FadableModule> rain, snow;

    static constexpr std::array<WeightedCodes::Weight, 3> weights = {{{1, 10}, {2, 10}, {0, 80}}};

    void Start() override { Init(); }

    // The elements and the weights, once.
    void Init();
    void SelectDefault() { DoActive(false); }
    void Story1();
    // The flags of a weather code; an unknown code is clear.
    void ApplySet(int code) override;

    void Rain() { Flag(0); }
    void Snow() { Flag(1); }
    bool RainOrSnow() const { return Flagged(0) || Flagged(1); }
    bool SnowDayOn() const { return Flagged(1); }
    void SnowDay() { Snow(); }
    // The weather shown now, as a code.
    int CurrentCode() const;
};

}  // namespace qv
