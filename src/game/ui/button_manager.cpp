#include "game/ui/button_manager.hpp"

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/str_util.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/cooling_fill.hpp"
#include "game/ui/text_show_controller.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {
void TagglePause() {
    if (UIManager* ui = UIManager::Current()) ui->TagglePause();
}
}  // namespace

std::string ButtonManager::KeyOf(const Button& button) {
    return button.gameObject().name() + std::to_string(std::hash<const void*>{}(&button));
}

void ButtonManager::AddAndCooling(Button* button, float cool_time) {
    if (!button) return;
    RoutineHandle& running = coolingTaskDic[KeyOf(*button)];
    running.Stop();
    auto* fill = dynamic_cast<Image*>(button->targetGraphic.Get());
    if (!fill) fill = button->GetComponent<Image>();
    running = StartCoolingFill(*button, fill, cool_time, TimeKind::Real);
}

void ButtonManager::RandGalaxyDo() {
    const std::string name = StrUtil::GetRndGalaxyName();
    // The new galaxy puts its own message on the board in place of the old ones.
    if (GalaxyWorldGen* world = GalaxyWorldGen::Instance()) world->ToNewGalaxy(name);
    if (auto* records = Engine::Current().FindObjectOfType<RecordManager>(true)) records->MeetConstellation(name);
    TagglePause();
    AddAndCooling(_galaxy_btn.Get(), kGalaxyCool);
}

void ButtonManager::SpecialSuccess() {
    CallFellow();
    AddAndCooling(_special_btn.Get(), kSpecialCool);
}

void ButtonManager::CallFellow() {
    TagglePause();
    Engine::Current().scheduler().NextFrame([] {
        SmallBirdGenManager::Instance().GenerateOne();
        GameObject* holder = GameUtil::GetHolder();
        ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, GameUtil::GetPlayerPos(),
                                      PrefabPath::collectWave4BigBird);
    });
}

void ButtonManager::LevelUpSuccess() {
    CurrentPlayRecordManager::Instance().AddLevel();
    AddAndCooling(_hard_btn.Get(), kHardCool);
}

void ButtonManager::ToRiddleDo() {
    // Outside Galaxy, or without a riddle, the bird stays where it is.
    if (GalaxyWorldGen* world = GalaxyWorldGen::Instance()) {
        if (GalaxyRiddleManager* riddles = world->CurrentRiddles()) riddles->ToRndRiddleInner();
    }
    TagglePause();
    AddAndCooling(_tele_btn.Get(), kTeleCool);
}

void ButtonManager::OnDestroy() {
    for (auto& [key, routine] : coolingTaskDic) routine.Stop();
}

}  // namespace qv
