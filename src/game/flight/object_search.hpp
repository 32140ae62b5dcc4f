#pragma once
#include <string_view>

namespace qv {

class GameObject;

// Depth first below (and including) root: the first object with that name, inactive ones too.
GameObject* FindInChildren(GameObject& root, std::string_view name);

}  // namespace qv
