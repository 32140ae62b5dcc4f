#pragma once

#include "game/frame/i_data_provider.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The player's settings: read at start-up, written whole after every change.
class UserSettingManager : public MonoSingletion<UserSettingManager>, public IDataProvider {
public:
    bool healthBarOn = false;
    bool _ComboListOn = false;
    bool _PerformSavetOn = false;
    bool diceEnable = false;
    bool zenEnable = false;
    bool galaxyModeEnable = false;
    int langSelect = 0;  // 0 English, 1 simplified Chinese, 2 traditional Chinese
    bool music = false;
    bool sound = false;
    float musicVolume = 1;
    float soundVolume = 1;
    bool turtorial = false;
    int joystick_type = 0;
    int role_type = 0;
    int mode_type = 0;  // 0 Journey, 1 Flow, 2 Galaxy, 3 Guard
    int view_type = 0;
    int control_size = 0;

    static constexpr int defaultLang = 1;

    // Stores the language and saves every setting at once.
    void SelectLong(int select);
    int GetLangSelect() const { return langSelect; }
    // Guard mode is never offered to the player. (The view and stick the flight reads, with
    // Galaxy's own, are ControlSettings'.)
    bool GetGuardEnable() const { return false; }

    // Each setter stores the value and saves every setting.
    void DiceEnable();
    void ZenEnable();
    void GalaxyEnable();
    void SetMusicVolue(float v);
    void SetSoundVolue(float v);
    void SetJoystickType(int type);
    void SetRoleType(int type);
    void SetViewType(int type);
    void SetModeType(int mode);
    void SetTutorial(bool on);
    void TaggleBar();
    // Flip the flag; return the new value.
    bool TaggleCombo();
    bool TagglePerform();
    // 0 -> 1 -> 2 -> 0; any value of 2 or more gives 0.
    void ChangeViewType();
    void ChangeControlSize();

    void ReadAndPrepareData() override;
    void SaveData() override;
    void ResetData() override;

private:
    // The renderer steps its glow and multisampling down while performance saving is on.
    void ApplyPerformance() const;

protected:
    void AwakeInit() override;
};

}  // namespace qv
