/*
 * Gives the contact tags one shared spelling as compile-time string views, so that code comparing
 * tags need not repeat the literals. The members are static constexpr and therefore implicitly
 * inline, so the header can be included anywhere without a separate definition. Several tags begin
 * with the whole text of another, so a tag has to be compared in full and not by prefix or
 * substring.
 */
#pragma once
#include <string_view>

namespace qv {

// The tags by which contacts are sorted; each template sets one on its root.
struct TagConstant {
    static constexpr std::string_view Player = "Player";
    // Starts with the text of Player but is a tag of its own: an equality test for Player does not
    // match it.
    static constexpr std::string_view PlayerGoodTouch = "PlayerGoodTouch";
    static constexpr std::string_view Ghost = "Ghost";
    static constexpr std::string_view SolidWall = "SolidWall";
    static constexpr std::string_view Pylon = "Pylon";
    static constexpr std::string_view PylonBadTouch = "PylonBadTouch";
    static constexpr std::string_view PylonWave = "PylonWave";
    static constexpr std::string_view SmallWave = "SmallWave";
    static constexpr std::string_view WhiteWisp = "WhiteWisp";
    static constexpr std::string_view RedElfWave = "RedElfWave";
    static constexpr std::string_view CollectWave = "CollectWave";
    // The CollectWave4 tags do not equal CollectWave, so code that means to accept these waves too
    // has to name each one.
    static constexpr std::string_view CollectWave4Bird5 = "CollectWave4Bird5";
    static constexpr std::string_view CollectWave4Gem = "CollectWave4Gem";
    static constexpr std::string_view CollectWave4BigBird = "CollectWave4BigBird";
    static constexpr std::string_view HurtWave = "HurtWave";
    static constexpr std::string_view StiffWave = "StiffWave";
    static constexpr std::string_view Pop = "Pop";
    static constexpr std::string_view Boost = "Boost";
    static constexpr std::string_view Crystal = "Crystal";
    static constexpr std::string_view SmallBird = "SmallBird";
    // Differs from SmallBird by the final digit only.
    static constexpr std::string_view SmallBird0 = "SmallBird0";
    static constexpr std::string_view GuardElf = "GuardElf";
    static constexpr std::string_view Highway = "Highway";
    static constexpr std::string_view Swamp = "Swamp";
    static constexpr std::string_view Shock = "Shock";
    static constexpr std::string_view FlowZone = "FlowZone";
    static constexpr std::string_view FlowPos = "FlowPos";
    // Extends FlowPos, and again only a full comparison keeps the two apart.
    static constexpr std::string_view FlowPosExactTargetZone = "FlowPosExactTargetZone";
    static constexpr std::string_view AmbDetector = "AmbDetector";
    static constexpr std::string_view RiddleCube = "RiddleCube";
    static constexpr std::string_view RiddleStop = "RiddleStop";
    // The spelling is part of the value: a template's tag must match it letter for letter.
    static constexpr std::string_view Damagable = "Damagable";
    static constexpr std::string_view HurtCloud = "HurtCloud";
    static constexpr std::string_view Stiff = "Stiff";
    static constexpr std::string_view CollectLine4YellowElf = "CollectLine4YellowElf";
    static constexpr std::string_view Cage = "Cage";
};

}  // namespace qv
