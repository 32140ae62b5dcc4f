/*
 * Finds an object by name with a recursive walk that tests a parent before its children.
 */
#include "game/flight/object_search.hpp"

#include "engine/core/game_object.hpp"

namespace qv {

GameObject* FindInChildren(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children()) {
        if (GameObject* found = FindInChildren(child->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace qv
