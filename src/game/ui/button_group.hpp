#pragma once
#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Button;

// One tab of a tab group: its two looks and the page it opens.
class ButtonTaggleHolder : public Component {
public:
    int idx = 0;  // its place among the group's children, set when the group wakes
    ObjectRef pannel;  // unset in a settings group: the settings panel's page of the same index
    ObjectRef buttonOn;
    ObjectRef buttonOff;

    // The on-look and the page, or the off-look with the page hidden.
    void SetOn(bool on);
};

// A page's index among the pages of its panel.
class PannelIdx : public Component {
public:
    int idx = 0;
};

// A tab's button: a click plays the button sound and turns on its tab (the holder it sits on or
// under) in the group above it, every other tab off.
class SettingButtonTaggleGroupOffController : public Component {
public:
    void Awake() override;
    void OnClick();
};

// The tab column of the settings panel (type 1) or the shop (type 2). Which tabs it shows depends
// on where the panel was opened.
class ButtonGroup : public Component {
public:
    static constexpr int kSetting = 1;
    static constexpr int kShop = 2;

    std::vector<Ref<ButtonTaggleHolder>> buttonHolders;
    std::vector<int> idxSet;
    int type = kSetting;

    // The tab indices shown for the current game state, and the one selected.
    struct Tabs {
        std::vector<int> shown;
        int selected;
    };
    static Tabs SettingTabsFor(int gameState);

    // Shows the direct children whose tab index is in idxSet, hides the others.
    void Init();
    void InitBySetShowIdx(std::span<const int> idxs);
    // The tab of that index on, every other kept tab off.
    void OffOther(int index);
    void Refresh() { Init(); }
    void Start4Setting();
    void Start4Shop();
    // The index of the selected tab, -1 before any.
    int selected() const { return selected_; }

    void Awake() override;
    void OnEnable() override;

private:
    std::vector<ButtonTaggleHolder*> AllHolders() const;
    // The page a tab opens: its own, or in a settings group the settings panel's of its index.
    GameObject* PageOf(ButtonTaggleHolder& holder) const;
    void HideAllPages();
    int selected_ = -1;
};

// Opens the big panels of the screen: the settings (with the tab column on the left) and the shop.
class BigPannelShowControl : public Component {
public:
    ObjectRef settingPannel;
    ObjectRef shopPannel;
    ObjectRef leftPannel;
    ObjectRef leftPannel4Play;

    // isMain: opened from the main menu (the menu hides), else from play.
    void ShowSetting(bool isMain);
    void ShowShop();
    void AllPannelHide();
};

}  // namespace qv
