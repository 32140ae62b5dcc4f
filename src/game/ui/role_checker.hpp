#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/toggle.hpp"

namespace qv {

struct Texture;

// One role card: its toggle (in the parent's group) selects the role; the glow shows while it is
// selected, the lock while it is locked, and only an unlocked card can be chosen. The card
// refreshes when enabled and when the chosen role or the total distance changes.
class RoleChecker : public Component {
public:
    int ThisTypeNum = 0;
    Ref<Toggle> toggle;
    ObjectRef glow;
    ObjectRef lockIcon;
    ObjectRef descBtn;  // the name's story button, which gives way to the lock's explanation

    bool GetUnLocked() const;
    void SetType(bool isOn);
    void RefreshGlow();
    void RefreshLockShow();
    void RefreshToggle();
    // The message dialog: the role's name over its unlock text.
    void ShowUnlockCondi();
    std::string GetBirdName() const;
    std::string GetDesc() const;
    const Texture* GetCardTexture() const;
    // The role colour at saturation 0.5; white stays white.
    glm::vec4 GetColor() const;
    Toggle* GetToggle() const { return toggle.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshAll();

    int listener_ = -1;
    int shownType_ = -1;
    int shownDistance_ = -1;
};

// A role card's picture, tinted with the card colour; its card is the RoleChecker two levels up.
class BirdShowCard : public Component {
public:
    void OnEnable() override;
};

}  // namespace qv
