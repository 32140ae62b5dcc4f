#pragma once
#include <optional>
#include <vector>

#include "flight_fixture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/flight/click_dot_controller.hpp"
#include "game/flight/direct_joystick_controller.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/flight/input_direct_controller.hpp"
#include "game/flight/interact_controller.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/store_key.hpp"

namespace qv::test {

// A skill that writes down every use.
class RecordingSkill : public ISkill {
public:
    explicit RecordingSkill(std::vector<glm::vec2>& uses) : uses_(uses) {}
    float GetSkillCoolDownTime() const override { return 0; }
    bool Use(glm::vec2 dir) override {
        uses_.push_back(dir);
        return true;
    }

private:
    std::vector<glm::vec2>& uses_;
};

// The flight world plus the touch controls of a play scene: two screen halves with their sticks,
// the fixed stick and the pop button, and skill slots that record their uses.
class TouchTest : public FlightTest {
protected:
    TouchTest() {
        SetScheme(0);
        managers->AddComponent<EventManager>();  // a used skill is announced on the bus
        GameObject* skills = engine.CreateObject("Skills");
        auto* manager = skills->AddComponent<SkillManager>();  // fills its slots as it wakes
        manager->hasSkill[SkillConstant::SkillSwipe] = std::make_unique<RecordingSkill>(dashes);
        manager->hasSkill[SkillConstant::SkillClick] = std::make_unique<RecordingSkill>(pops);

        engine.BeginBuild();
        GameObject* area = CreateUiObject(engine, "TouchArea", nullptr);
        left = MakeHalf("Left", area);
        right = MakeHalf("Right", area);
        GameObject* fixed = CreateUiObject(engine, "FixedStick", nullptr);
        fixedStick = fixed->AddComponent<DirectJoystickController>();
        fixedStick->joyStick = MakeStick(fixed);
        GameObject* dot = CreateUiObject(engine, "PopButton", nullptr);
        popButton = dot->AddComponent<ClickDotController>();
        GameObject* managerObject = engine.CreateObject("Joysticks");
        joysticks = managerObject->AddComponent<DoubleJoystickManager>();
        joysticks->_LeftController = left;
        joysticks->_RightController = right;
        joysticks->_OneSideStickController = fixedStick;
        engine.EndBuild();
        Frames(1);  // starts
        // The bird has been flying north for a while.
        actor->Move({0, 1});
        Frames(3);
    }

    void SetScheme(int scheme) { store.SetInt(StoreKey::joystick_type, scheme); }

    InputDirectController* MakeStick(GameObject* parent) {
        GameObject* stick = CreateUiObject(engine, "Stick", &parent->transform());
        auto* controller = stick->AddComponent<InputDirectController>();
        controller->knob = CreateUiObject(engine, "Knob", &stick->transform())->GetComponent<RectTransform>();
        return controller;
    }
    InteractController* MakeHalf(const char* name, GameObject* area) {
        GameObject* half = CreateUiObject(engine, name, &area->transform());
        auto* controller = half->AddComponent<InteractController>();
        controller->joyStick = MakeStick(half);
        controller->joyStick->parent = controller;
        return controller;
    }

    // An event of a finger at p that went down at press (at p itself when not given).
    static PointerEventData At(glm::vec2 p, std::optional<glm::vec2> press = std::nullopt) {
        PointerEventData data;
        data.position = p;
        data.pressPosition = press.value_or(p);
        return data;
    }
    // Advances real time by seconds without running game frames' worth of physics in between.
    void Wait(double seconds) { engine.time().unscaledTime += seconds; }

    // A finger on a half: down at from, dragged to `to` over `seconds`, lifted there.
    void Gesture(InteractController& half, glm::vec2 from, glm::vec2 to, double seconds, bool click = false) {
        auto data = At(from);
        half.OnPointerDown(data);
        if (from != to) {
            half.OnBeginDrag(data);
            Wait(seconds);
            auto end = At(to);
            half.OnDrag(end);
            half.OnEndDrag(end);
            half.OnPointerUp(end);
        } else {
            Wait(seconds);
            half.OnPointerUp(data);
        }
        if (click) {
            auto end = At(to);
            half.OnPointerClick(end);
        }
    }

    std::vector<glm::vec2> dashes;
    std::vector<glm::vec2> pops;
    InteractController* left = nullptr;
    InteractController* right = nullptr;
    DirectJoystickController* fixedStick = nullptr;
    ClickDotController* popButton = nullptr;
    DoubleJoystickManager* joysticks = nullptr;
};

}  // namespace qv::test
