#pragma once
#include "content/world/flow_templates.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/flight/flight_fixture.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/modes/flow/flow_parts.hpp"

namespace qv::test {

// A flight scene with the object pool, the holder and Flow's templates: flows, markers and exact
// zones come from the pool as in play.
class FlowTest : public FlightTest {
protected:
    static constexpr std::string_view kExactZone = PrefabPath::flowPosExactTargetZone;

    FlowTest() {
        engine.DontDestroyOnLoad(managers);
        managers->AddComponent<ObjectPool>();
        RegisterFlowTemplates(engine.resources());
        engine.CreateObject("ObjectHolder");
        GameUtil::ForgetCached();
        GameUtil::startPos = glm::vec2(0);
    }

    GameObject* Take(std::string_view path, glm::vec3 at) { return ObjectPool::Instance().GetObj(path, at); }
    GameObject* Flow(glm::vec3 at) { return Take(PrefabPath::flowTail, at); }
    static FlowMove* MoveOf(GameObject* flow) { return flow->GetComponent<FlowMove>(); }
    int Live(std::string_view name) const {
        int n = 0;
        engine.ForEachObject([&](const GameObject& o) { n += o.activeInHierarchy() && o.name() == name; });
        return n;
    }
    void Seconds(double s) { Frames(int(s * 30 + 0.5)); }
};

}  // namespace qv::test
