#pragma once
#include <functional>
#include <string>
#include <vector>

namespace qv {

class GameObject;

// The wisp templates of a difficulty level, as the enemy spawner of the scene lists them; null
// when the scene has no enemy spawner. Until the enemy spawner registers its own list, every
// level draws from the first four wisp kinds.
using EnemyTemplateSource = std::function<const std::vector<std::string>*(int level)>;
const std::vector<std::string>* EnemyTemplatesFor(int level);
// Replaces the source (an empty function restores the first four kinds).
void SetEnemyTemplateSource(EnemyTemplateSource source);

// Whether obj or something below it is an active wisp.
bool HoldsActiveWisp(const GameObject& obj);

}  // namespace qv
