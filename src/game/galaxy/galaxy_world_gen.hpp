#pragma once
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class GalaxyRiddleManager;
class StarComp;
class StarCompHolder;

// Galaxy mode's world: one galaxy at a time, hanging behind the flight plane near the bird.
class GalaxyWorldGen : public SceneSingleton<GalaxyWorldGen> {
public:
    static constexpr std::string_view FIRST_NAME = "TOLVEN";
    static constexpr float galaxyZ = 5000;
    static constexpr int spreadX = 500, spreadY = 1500;

    // The galaxy to show when the scene starts: the most recent galaxy met and not solved, the
    // most recent met when all are solved, or a random name when none was met.
    static std::string StartName();

    void Start() override;
    // A new play's record, then that galaxy.
    void ToNewGalaxy(const std::string& name);
    // The world cleared, the name announced, the galaxy placed.
    void GenByNameOne(const std::string& name);
    void GenGalaxy(const std::string& name);
    void ClearWorld();

    StarCompHolder* Current() const { return current_.Get(); }
    GalaxyRiddleManager* CurrentRiddles() const;
    std::string CurrentName() const;
    GameObject* GetAuroBy(const StarComp* star) const;

private:
    Ref<StarCompHolder> current_;
};

}  // namespace qv
