/*
 * Holds one replaceable function that maps a level to its wisp templates, with a built-in list as
 * the default, and searches an object tree for active wisps.
 */
#include "game/world/enemy_template_list.hpp"

#include "engine/core/game_object.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

const std::vector<std::string>* FirstKinds(int /*level*/) {
    static const std::vector<std::string> kinds = {std::string(PrefabPath::ghost0), std::string(PrefabPath::ghost1),
                                                   std::string(PrefabPath::ghost2), std::string(PrefabPath::ghost3)};
    return &kinds;
}

EnemyTemplateSource& Source() {
    // Made at first use, so a source can be registered even during static initialisation.
    static EnemyTemplateSource source = FirstKinds;
    return source;
}

}  // namespace

const std::vector<std::string>* EnemyTemplatesFor(int level) { return Source()(level); }

// An empty std::function throws when called, so the default takes its place.
void SetEnemyTemplateSource(EnemyTemplateSource source) { Source() = source ? std::move(source) : FirstKinds; }

bool HoldsActiveWisp(const GameObject& obj) {
    // An inactive object ends the search of its branch, since nothing below it can be active in
    // the hierarchy.
    if (!obj.activeInHierarchy()) return false;
    if (obj.CompareTag(TagConstant::Ghost)) return true;
    for (const Transform* child : obj.transform().children()) {
        if (HoldsActiveWisp(child->gameObject())) return true;
    }
    return false;
}

}  // namespace qv
