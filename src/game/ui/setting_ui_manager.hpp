#pragma once
#include <map>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The settings panel and the bird role panel of the menu: opening and closing them, the actions
// of the settings list, and the panel's pages by their index.
class SettingUIManager : public SceneSingleton<SettingUIManager> {
public:
    // The pages (the PannelIdx objects under the settings panel), gathered when first asked for.
    std::vector<ObjectRef> pannels;
    std::map<int, ObjectRef> pannelByIdx;

    void AllPannelOff();
    GameObject* GetPannel(int idx);

    // The settings panel straight from the main menu (the menu keeps running).
    void ShowMainSetting();
    void ReturnToMainFromMainSetting();
    void RoleTypeUI();
    void ReturnToMainFromRole();

    void TaggleBar();
    void TaggleCombo();
    void TagglePerformance();
    void ChangeViewType();
    void ChangeControlSize();
    void ShowTutorial();
    // Asks, then clears every record, upgrade, gem and setting.
    void ResetData();
    void DoClean();
    // Puts both volume sliders back to the stored volumes.
    static void RefreshVolumn();
    // A test control: a dice throw and a companion bird.
    void ChangeBackCloud();

private:
    void Gather();
};

}  // namespace qv
