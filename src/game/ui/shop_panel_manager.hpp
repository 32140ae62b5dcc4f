#pragma once

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Button;

// The gem altar panel of the menu and the weather dice of the play screen.
class ShopPanelManager : public SceneSingleton<ShopPanelManager> {
public:
    static constexpr float kDiceCool = 20;

    Ref<Button> DiceBtn;

    void ShowShopPanel();
    void ReturnToMainFromMainShop();

    // The dice: asks to pay a throw, then throws.
    void RtnWeather();
    // A random hour, clouds and weather; the throw is paid after it.
    void RandomDay();
    void DiceBtnCooling();
};

}  // namespace qv
