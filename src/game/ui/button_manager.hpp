#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Button;

// The success actions of the pause panel's reward buttons, and their cool-downs. The cool-downs
// run on real time, so they fill while the game is paused.
class ButtonManager : public MonoSingletion<ButtonManager> {
public:
    static constexpr float kGalaxyCool = 10, kSpecialCool = 120, kHardCool = 0.5f, kTeleCool = 3;

    Ref<Button> _tele_btn;
    Ref<Button> _galaxy_btn;
    Ref<Button> _special_btn;
    Ref<Button> _hard_btn;
    Ref<Button> multiBtn;
    Ref<Button> GemCrystalBallBtn;
    Ref<Button> DistanceLevelUpButton;
    Ref<Button> FindSpecialButton;
    Ref<Button> ReviveButton;
    std::unordered_map<std::string, RoutineHandle> coolingTaskDic;

    void RandGalaxyDo();
    void SpecialSuccess();
    // Resumes, then a companion bird and a collecting wave at the bird on the next frame.
    static void CallFellow();
    void LevelUpSuccess();
    void ToRiddleDo();

    // Starts the button's cool-down, replacing the one still running on it.
    void AddAndCooling(Button* button, float cool_time);
    void BtnCool(Button* button, float roundTime) { AddAndCooling(button, roundTime); }
    // The map key of a button: its object's name followed by its identity in decimal.
    static std::string KeyOf(const Button& button);

    void OnDestroy() override;
};

}  // namespace qv
