#pragma once
#include <array>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"
#include "game/sky/fadable_module.hpp"
#include "game/sky/weighted_codes.hpp"

namespace qv {

// Rain or snow, or neither: weather codes 0 clear, 1 rain, 2 snow, drawn from a weighted list
// (rain 10 %, snow 10 %, clear 80 %).
class SkyWeatherManage : public CheckAndChangeBaseManager<SkyWeatherManage> {
public:
    enum Code { Clear = 0, RainCode = 1, SnowCode = 2 };

    Ref<FadableModule> rain, snow;
    std::vector<Ref<FadableModule>> skyElementList;
    std::vector<bool> boolList;
    WeightedCodes prop;

    static constexpr std::array<WeightedCodes::Weight, 3> weights = {{{1, 10}, {2, 10}, {0, 80}}};

    void Start() override { Init(); }

    void Init();
    void SelectDefault() { DoActive(); }
    void ChangeForce(bool forceDifferent) override;
    void RandomChange() override { ChangeForce(true); }
    void Select(bool forceDifferent);
    void Story1();
    // The flags of a weather code; an unknown code is clear.
    void ApplyCode(int code);
    void DoActive();
    void ClearFlags() { boolList.assign(boolList.size(), false); }

    void Rain() { Flag(0); }
    void Snow() { Flag(1); }
    bool RainOrSnow() const;
    bool SnowDayOn() const { return boolList.size() > 1 && boolList[1]; }
    void SnowDay() { Snow(); }
    // The weather shown now, as a code.
    int CurrentCode() const;

private:
    void Flag(size_t i) {
        if (i < boolList.size()) boolList[i] = true;
    }
};

}  // namespace qv
