/*
 * Pairs each composition prefab path with a builder that creates a fresh root object and attaches
 * its components when it runs. Most roots are a single object, so one template covers them; the
 * fifth composition also has a child and needs a builder of its own, which two paths share.
 */
#include "content/world/composition_templates.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "game/creatures/coin_holder.hpp"
#include "game/creatures/comp_coin_controller.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/world/compositions.hpp"

namespace qv {

namespace {

// The fold attaches the components in the order of the template list, so CoinHolder is added
// before OwnerHolder.
template <class... C>
void RegisterSingle(Resources& resources, std::string path) {
    resources.Register(std::move(path), [](Engine& engine) {
        GameObject* root = engine.CreateObject("composition");
        (root->AddComponent<C>(), ...);
        return root;
    });
}

GameObject* BuildComp5(Engine& engine) {
    GameObject* root = engine.CreateObject("composition");
    root->AddComponent<Comp5>();
    root->AddComponent<Rotate>();
    engine.CreateObject("Patrol", &root->transform())->AddComponent<PatrolMove>();
    return root;
}

}  // namespace

void RegisterCompositionTemplates(Resources& resources) {
    // Names are appended without a separator, so the folder constant has to end with its own.
    const std::string folder(PrefabPath::compElementFolder);
    RegisterSingle<Comp1>(resources, folder + "comp1");
    RegisterSingle<Comp2>(resources, folder + "comp2");
    RegisterSingle<Comp3>(resources, folder + "comp3");
    RegisterSingle<Comp4>(resources, folder + "comp4");
    resources.Register(folder + "comp5", BuildComp5);
    RegisterSingle<Comp6>(resources, folder + "comp6");
    RegisterSingle<Comp7>(resources, folder + "comp7");
    RegisterSingle<Comp8>(resources, folder + "comp8");
    RegisterSingle<Comp0>(resources, std::string(PrefabPath::comp0));
    resources.Register(std::string(PrefabPath::comp5), BuildComp5);
    RegisterSingle<CompCoinController>(resources, std::string(PrefabPath::compCoin));
    // A gem-ring composition names itself the owner of each holder it takes.
    RegisterSingle<CoinHolder, OwnerHolder>(resources, std::string(PrefabPath::coinHolder));
}

}  // namespace qv
