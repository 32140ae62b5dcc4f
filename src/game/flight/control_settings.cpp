#include "game/flight/control_settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::ControlSettings {

namespace {
bool InGalaxy() {
    const GameManager* manager = GameManager::instance();
    return manager && manager->IsGalaxy();
}
// The settings owner holds the values in memory; without one (a bare test scene) the store does.
// Read every frame by the controls and the camera, so the owner is looked up once and kept.
const UserSettingManager* Settings() {
    static Ref<UserSettingManager> cached;
    if (!cached) cached = Engine::Current().FindObjectOfType<UserSettingManager>(true);
    return cached.Get();
}
int Stored(std::string_view key) { return StoreManager::instance().GetInt(key); }
}  // namespace

int JoystickType() {
    if (InGalaxy()) return 0;
    const UserSettingManager* s = Settings();
    return s ? s->joystick_type : Stored(StoreKey::joystick_type);
}

int ViewType() {
    if (InGalaxy()) return 1;
    const UserSettingManager* s = Settings();
    return s ? s->view_type : Stored(StoreKey::view_type);
}

int ControlSize() {
    const UserSettingManager* s = Settings();
    return s ? s->control_size : Stored(StoreKey::control_size);
}

}  // namespace qv::ControlSettings
