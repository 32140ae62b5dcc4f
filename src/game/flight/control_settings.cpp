#include "game/flight/control_settings.hpp"

#include "game/frame/game_manager.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"

namespace qv::ControlSettings {

namespace {
bool InGalaxy() {
    const GameManager* manager = GameManager::instance();
    return manager && manager->IsGalaxy();
}
int Stored(std::string_view key, int fallback) {
    const StoreManager& store = StoreManager::instance();
    return store.store().HasKey(key) ? store.GetInt(key) : fallback;
}
}  // namespace

int JoystickType() { return InGalaxy() ? 0 : Stored(StoreKey::joystick_type, 0); }
int ViewType() { return InGalaxy() ? 1 : Stored(StoreKey::view_type, 0); }
int ControlSize() { return Stored(StoreKey::control_size, 1); }

}  // namespace qv::ControlSettings
