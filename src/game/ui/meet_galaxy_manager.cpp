/*
 * Fills the galaxy menu with pooled buttons, one for each name taken from RecordManager up to the
 * limit, and handles travel on a click. Each time the list is enabled it hands back its old
 * buttons, then fetches and sets up new ones. A button compares its own name with the world's
 * current one to decide whether it may be chosen.
 */
#include "game/ui/meet_galaxy_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {
constexpr glm::vec4 kChoosable{1, 1, 1, 1};
constexpr glm::vec4 kShown{0, 0, 0, 1};

// The button's parts, found per use: a pooled object's handles change with each use.
Text* LabelOf(const GameObject& o) { return o.GetComponentInChildren<Text>(true); }
}  // namespace

void GalaxyNameBtn::Set(const std::string& name, bool enlight) {
    galaxyName = name;
    if (Text* label = LabelOf(gameObject())) label->text = name;
    if (Transform* glow = transform().Find("Glow")) glow->gameObject().SetActive(enlight);
}

void GalaxyNameBtn::Click() {
    // Needed besides the disabled button, which Update switches off only on its next run.
    if (!Choosable()) return;
    if (GalaxyWorldGen* world = GalaxyWorldGen::Instance()) world->ToNewGalaxy(galaxyName);
    if (UIManager* ui = UIManager::Current()) ui->TagglePause();
}

bool GalaxyNameBtn::Choosable() const {
    const GalaxyWorldGen* world = GalaxyWorldGen::Instance();
    return !world || world->CurrentName() != galaxyName;
}

void GalaxyNameBtn::OnEnable() {
    if (auto* button = GetComponent<Button>()) {
        button->interactable = true;
        // A pooled button may still carry the listener of its last use, and listeners would pile
        // up with each reuse.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = Ref<GalaxyNameBtn>(this)] {
            if (GalaxyNameBtn* b = self.Get()) b->Click();
        });
    }
    if (Text* label = LabelOf(gameObject())) label->color = kChoosable;
}

void GalaxyNameBtn::Update() {
    // Update only switches the button off; interactable and the label colour come back in
    // OnEnable.
    if (Choosable()) return;
    if (auto* button = GetComponent<Button>()) button->interactable = false;
    if (Text* label = LabelOf(gameObject())) label->color = kShown;
}

void MeetGalaxyManager::OnEnable() {
    // Buttons returns a separate vector, so recycling does not disturb the loop. This runs before
    // the records check, so without records the list is left empty.
    for (GalaxyNameBtn* old : Buttons()) ObjectPool::Instance().RecycleObj(&old->gameObject());
    const auto* records = gameObject().engine().FindObjectOfType<RecordManager>(true);
    if (!records) return;
    const std::vector<std::string>& met = records->GetMeetNames();
    for (size_t i = 0; i < met.size() && i < maxShown; ++i) {
        GameObject* o = ObjectPool::Instance().GetObjLocal(&transform(), {0, 0, 0}, PrefabPath::galaxyNameBtnHolder);
        o->transform().SetAsLastSibling();
        if (auto* button = o->GetComponent<GalaxyNameBtn>()) button->Set(met[i], records->CheckEnlight(met[i]));
    }
}

std::vector<GalaxyNameBtn*> MeetGalaxyManager::Buttons() const {
    std::vector<GalaxyNameBtn*> out;
    for (Transform* c : transform().children()) {
        if (auto* b = c->gameObject().GetComponent<GalaxyNameBtn>(); b && c->gameObject().activeSelf()) out.push_back(b);
    }
    return out;
}

}  // namespace qv
