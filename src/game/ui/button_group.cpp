/*
 * Runs the rows of tabs in the settings and the shop, and swaps the big panels that hold them. On
 * enabling, a group hides all pages, keeps the tabs meant for the game state or the shop, and
 * selects one. A click goes from the button up to its tab holder, then to the group and into
 * OffOther(), which leaves one tab and its page on. Tabs are known by an index that follows their
 * order among the children, so reordering them in the scene changes which tabs the fixed lists
 * mean.
 */
#include "game/ui/button_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/game_manager.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/setting_ui_manager_4_shop.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {
void SetActive(const ObjectRef& ref, bool active) {
    if (GameObject* o = ref.Get()) o->SetActive(active);
}
}  // namespace

// A holder without a page still switches its two buttons.
void ButtonTaggleHolder::SetOn(bool on) {
    SetActive(buttonOn, on);
    SetActive(buttonOff, !on);
    GameObject* page = pannel.Get();
    if (!page) return;
    if (!on) page->SetActive(false);
    else if (!page->activeSelf()) page->SetActive(true);
}

// The first list holds the tabs to show, the second value the one to open, which must be in the
// list or no tab would be on. In Playing, tabs 1 to 3 show and 1 opens.
ButtonGroup::Tabs ButtonGroup::SettingTabsFor(int gameState) {
    switch (GameState(gameState)) {
        case GameState::Entry: return {{2, 3, 4, 5}, 4};
        case GameState::Playing: return {{1, 2, 3}, 1};
        case GameState::Zen: return {{1, 2}, 1};
        case GameState::Galaxy: return {{0, 2}, 0};
        default: return {{0, 1, 2, 3}, 0};
    }
}

std::vector<ButtonTaggleHolder*> ButtonGroup::AllHolders() const {
    std::vector<ButtonTaggleHolder*> holders;
    // Only direct children count, so a holder nested deeper gets no index and is never shown or
    // hidden by the group.
    for (Transform* child : gameObject().transform().children()) {
        if (auto* h = child->gameObject().GetComponent<ButtonTaggleHolder>()) holders.push_back(h);
    }
    return holders;
}

void SettingButtonTaggleGroupOffController::Awake() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void SettingButtonTaggleGroupOffController::OnClick() {
    UIManager::ButtonSound();
    auto* tab = gameObject().GetComponentInParent<ButtonTaggleHolder>();
    ButtonGroup* group = tab ? tab->gameObject().GetComponentInParent<ButtonGroup>() : nullptr;
    if (group) group->OffOther(tab->idx);
}

void ButtonGroup::Awake() {
    int i = 0;
    // Init() filters by these numbers, so they have to be set before it runs.
    for (ButtonTaggleHolder* h : AllHolders()) h->idx = i++;
}

GameObject* ButtonGroup::PageOf(ButtonTaggleHolder& holder) const {
    // Only a setting tab without a page asks the settings manager for one, and keeps it; a shop
    // tab has to come with its own.
    if (holder.pannel || type != kSetting) return holder.pannel.Get();
    if (SettingUIManager* settings = SettingUIManager::Instance()) holder.pannel = settings->GetPannel(holder.idx);
    return holder.pannel.Get();
}

void ButtonGroup::OnEnable() {
    if (type == kShop) Start4Shop();
    else Start4Setting();
}

void ButtonGroup::Init() {
    // Tabs left out are hidden and dropped from the list, so OffOther() no longer reaches their
    // pages.
    buttonHolders.clear();
    for (ButtonTaggleHolder* h : AllHolders()) {
        const bool keep = std::find(idxSet.begin(), idxSet.end(), h->idx) != idxSet.end();
        h->gameObject().SetActive(keep);
        if (keep) buttonHolders.emplace_back(h);
    }
}

void ButtonGroup::InitBySetShowIdx(std::span<const int> idxs) {
    idxSet.assign(idxs.begin(), idxs.end());
    Init();
}

void ButtonGroup::OffOther(int index) {
    selected_ = index;
    for (const Ref<ButtonTaggleHolder>& ref : buttonHolders) {
        if (ButtonTaggleHolder* h = ref.Get()) {
            // Called for its side effect: it fills in the holder's page, which SetOn() then
            // switches.
            PageOf(*h);
            h->SetOn(h->idx == index);
        }
    }
}

void ButtonGroup::HideAllPages() {
    if (type == kShop) {
        if (SettingUIManager4Shop* shop = SettingUIManager4Shop::Instance()) shop->AllPannelOff();
    } else if (SettingUIManager* settings = SettingUIManager::Instance()) {
        settings->AllPannelOff();
    }
}

void ButtonGroup::Start4Setting() {
    // All pages close first, since one opened by a tab that is now left out would otherwise stay
    // open.
    HideAllPages();
    const GameManager* game = GameManager::instance();
    // Without a game manager the tabs of the Entry state are used.
    const Tabs tabs = SettingTabsFor(int(game ? game->gameState() : GameState::Entry));
    InitBySetShowIdx(tabs.shown);
    OffOther(tabs.selected);
}

void ButtonGroup::Start4Shop() {
    HideAllPages();
    static constexpr int kShopTabs[] = {0, 1};
    InitBySetShowIdx(kShopTabs);
    OffOther(0);
}

void BigPannelShowControl::AllPannelHide() {
    SetActive(settingPannel, false);
    SetActive(shopPannel, false);
    SetActive(leftPannel, false);
    SetActive(leftPannel4Play, false);
}

void BigPannelShowControl::ShowSetting(bool isMain) {
    SetActive(settingPannel, false);
    SetActive(shopPannel, false);
    SetActive(leftPannel, false);
    // The panel was hidden just above, so showing it enables its contents anew, and a ButtonGroup
    // inside goes back to its opening tab.
    if (GameObject* s = settingPannel.Get(); s && !s->activeSelf()) s->SetActive(true);
    SetActive(leftPannel, true);
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    // The flag tells which interface lies behind the settings and has to be hidden: the entry
    // screen or the play screen.
    if (isMain) ui->ShowEntryUI(false);
    else ui->ShowGamePlayUI(false);
}

void BigPannelShowControl::ShowShop() {
    SetActive(settingPannel, false);
    SetActive(shopPannel, false);
    SetActive(leftPannel, false);
    // The shop hides only the entry interface; the play interface is not touched.
    if (UIManager* ui = UIManager::Current()) ui->ShowEntryUI(false);
    SetActive(shopPannel, true);
}

}  // namespace qv
