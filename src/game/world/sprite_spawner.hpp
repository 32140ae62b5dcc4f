#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// Sends pooled creatures at the bird in waves: a wave of RoundIntervalTime_Rest seconds, then a
// pause of RoundContinousTime_Last seconds. Within a wave at most maxActiveMissile are sent, each
// after a wait drawn from [minSpamMissileDelay, maxSpamMissileDelay], from a spawn point drawn
// uniformly. Nothing is sent outside Journey play and Guard mode.
class SpriteSpawner : public Component {
public:
    int maxActiveMissile = 0;
    float minSpamMissileDelay = 0.5f;
    float maxSpamMissileDelay = 2;
    std::vector<ObjectRef> spawPosition;  // none: the spawner's own position
    ObjectRef holder;                     // parent of sent objects; the scene's object holder when unset
    ObjectRef player;                     // target of sent objects; the bird when unset

    bool RoundSwitchOn = false;
    float RoundIntervalTime = 0;
    float RoundIntervalTime_Rest = 0;    // length of a wave
    float RoundContinousTime_Last = 0;   // length of a pause
    // Templates in play, oldest first; the scene may preload some.
    std::vector<std::string> Prefabs;
    int count = 0;  // sent in the current wave
    int spawn_type = 0;
    int spawn_last_num = 0;

    void OnEnable() override { StartSpawn(); }
    void Update() override;

    // Starts the sending routine unless it already runs.
    void StartSpawn();
    void SpawnRoundStartNow();
    // A template of Prefabs by the pick mode (a view into the list); empty when there is none.
    std::string_view GetRandomPrePath() const;
    // Lets a sent creature live and chase the bird at once.
    void initSpawedSprite(GameObject& obj);

    // Picks of the last n entries.
    std::string_view PreferLastN(int n) const;
    std::string_view PreferFistInLastN(int n) const;
    std::string_view LastN(int n) const;
    std::string_view OneType(int n) const;
    // i in 1..n with probability i / (n(n + 1) / 2).
    static int GetProbIdx(int n);

private:
    Routine Sending();
    void SendOne();
    std::string_view At(int index) const;

    RoutineHandle sending_;
};

}  // namespace qv
