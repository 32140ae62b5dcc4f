#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/cleanable.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

// Lets a scene object drop a pick-up once, 10 to 19 s after it first starts: with rate2Drop
// percent chance one of genPrefab (a gem, or twice as likely an energy part) where it is.
class DropModule : public Component, public ICleanable {
public:
    ObjectRef holder;  // the scene's object holder unless set
    std::vector<std::string> genPrefab{std::string(PrefabPath::coin), std::string(PrefabPath::enegyPart),
                                       std::string(PrefabPath::enegyPart)};
    int rate2Drop = 5;

    void Start() override;
    void OnDestroy() override { CleanSelf(); }
    void CleanSelf() override { AsyncUtil::StopList(jobs_); }

    // Drops now, by the chance.
    void Gen();

private:
    RoutineList jobs_;
};

}  // namespace qv
