#pragma once
#include <string>

#include "../frame/click_counting_music.hpp"
#include "../frame/frame_fixture.hpp"
#include "content/lang/lang_tables.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::test {

// The game started to its menu with the language tables, the interface click counted.
class LangTest : public FrameTest {
protected:
    void SetUp() override {
        RegisterLangTables();
        StartToMenu();
        InstallMusic(&music);  // in place of the game's own, which the start-up installs
    }
    void TearDown() override { InstallMusic(nullptr); }

    // A display of type T on a fresh object with its text widget; the object wakes only after the
    // fields are set, as a scene builds it.
    template <class T, class Configure>
    T* MakeShow(Configure&& configure) {
        engine.BeginBuild();
        GameObject* object = engine.CreateObject("TextShow");
        object->AddComponent<Text>();
        T* show = object->AddComponent<T>();
        configure(*show);
        engine.EndBuild();
        return show;
    }
    template <class T>
    T* MakeShow() {
        return MakeShow<T>([](T&) {});
    }
    static const std::string& Shown(const Component* show) { return show->GetComponent<Text>()->text; }

    static void Select(int lang) { LangManager::Instance().SelectLang(lang); }
    static UserSettingManager& Settings() { return UserSettingManager::Instance(); }

    ClickCountingMusic music;
    int& clicks = music.clicks;
};

}  // namespace qv::test
