#pragma once
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"
#include "game/sky/fadable_module.hpp"
#include "game/sky/weighted_codes.hpp"

namespace qv {

// What the cloud and the weather managers share: sky elements with a flag each, and a weighted
// list of set codes. A change clears the flags, sets those of one drawn set, and tells each
// element to fade in or out by its flag.
template <class T>
class SkyElementManage : public CheckAndChangeBaseManager<T> {
public:
    std::vector<Ref<FadableModule>> skyElementList;
    std::vector<bool> boolList;
    WeightedCodes prop;

    // The flags of a set code; an unknown code sets nothing.
    virtual void ApplySet(int code) = 0;

    void ChangeForce(bool forceDifferent) override {
        ClearFlags();
        Select(forceDifferent);
        DoActive(false);
    }
    void RandomChange() override { ChangeForce(true); }
    void Select(bool forceDifferent) { ApplySet(prop.Select(forceDifferent)); }
    void ClearFlags() { boolList.assign(boolList.size(), false); }
    // Each element fades in or out by its flag; initDo asks for an instant change.
    void DoActive(bool initDo) {
        for (size_t i = 0; i < skyElementList.size() && i < boolList.size(); ++i) {
            FadableModule* element = skyElementList[i].Get();
            if (!element) continue;
            if (boolList[i]) element->FadeIn(initDo);
            else element->FadeOut(initDo);
        }
    }

protected:
    // The elements in flag order, all flags down.
    void SetElements(std::vector<Ref<FadableModule>> elements) {
        skyElementList = std::move(elements);
        boolList.assign(skyElementList.size(), false);
    }
    bool Flagged(size_t i) const { return i < boolList.size() && boolList[i]; }
    void Flag(size_t i) {
        if (i < boolList.size()) boolList[i] = true;
    }
    void Unflag(size_t i) {
        if (i < boolList.size()) boolList[i] = false;
    }
};

}  // namespace qv
