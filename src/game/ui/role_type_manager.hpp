#pragma once
#include <array>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "game/frame/singletons.hpp"

namespace qv {

struct Texture;

// The bird roles: which is selected, which are unlocked by the lifetime distance, and each role's
// texts, card picture and colour.
class RoleTypeManager : public MonoSingletion<RoleTypeManager> {
public:
    static constexpr int kRoleCount = 8;

    std::array<std::shared_ptr<const Texture>, kRoleCount> texture;

    // The stored role; 0 without stored settings.
    static int GetType();
    // Stores the role (saved at once) and rebuilds the bird's skill slots.
    static void SetType(int i);
    static bool UnLockCheck(int thisTypeNum);
    // The total distance that unlocks a role: 0 for role 0, 900000 for a number outside 0 to 10.
    static int GetUnLockDis(int type);
    static std::string GetNameByType(int type);
    static std::string GetBirdDescByType(int type);
    static std::string GetUnlockDescByType(int type);
    // White for role 0, else the full colour of hue (role - 1) / 10.
    static glm::vec4 GetColorByType(int type);
    const Texture* GetCardImageByType(int type) const;
};

}  // namespace qv
