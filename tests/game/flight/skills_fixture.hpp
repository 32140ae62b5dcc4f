#pragma once
#include <string_view>
#include <vector>

#include "../creatures/danger_fixture.hpp"
#include "content/skills/skill_templates.hpp"
#include "engine/tween/tween_system.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/flight/skills/collect_wave.hpp"
#include "game/flight/skills/pop_controller.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/frame/sky.hpp"

namespace qv::test {

// The mortal bird of the danger tests with the skill templates, tweens, the settings that choose
// the role, and the scene's skill manager.
class SkillsTest : public DangerTest {
protected:
    SkillsTest() {
        engine.AddSystem<TweenSystem>(engine);
        settings = managers->AddComponent<UserSettingManager>();
        RegisterSkillTemplates(engine.resources());
        skills = engine.CreateObject("SkillManager")->AddComponent<SkillManager>();
        InstallSky(&sky);
        Frames(3);  // the clock moves on from 0, where no skill can be used yet
    }
    ~SkillsTest() override { InstallSky(nullptr); }

    // A sky whose weather the test sets.
    struct WeatherSky : NullSky {
        bool wet = false;
        bool RainOrSnow() const override { return wet; }
    };
    WeatherSky sky;

    void UseRole(int role) {
        settings->role_type = role;
        skills->Refresh();
    }
    bool Tap() { return skills->UserSkill(SkillConstant::SkillClick, {0, 0}); }
    bool Swipe(glm::vec2 dir = {1, 0}) { return skills->UserSkill(SkillConstant::SkillSwipe, dir); }

    // Active objects of a path under the holder.
    std::vector<GameObject*> Placed(std::string_view path) const {
        std::vector<GameObject*> out;
        for (Transform* t : holder->transform().children()) {
            if (t->gameObject().name() == path && t->gameObject().activeSelf()) out.push_back(&t->gameObject());
        }
        return out;
    }
    // Frames until at least seconds of game time have passed.
    void Seconds(double seconds) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end - 1e-9) Frames(1);
    }

    UserSettingManager* settings = nullptr;
    SkillManager* skills = nullptr;
};

}  // namespace qv::test
