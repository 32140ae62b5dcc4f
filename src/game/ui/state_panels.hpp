#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

// The settings list: which of its buttons fit the state the settings were opened in.
class GameStateBtnShow : public Component {
public:
    ObjectRef healthBtn;
    ObjectRef deleteBtn;
    ObjectRef detailScoreBtn;
    ObjectRef tutorialBtn;
    ObjectRef viewTypeBtn;
    ObjectRef stickTypeBtn;
    // The list's scroll height fitter joins with the scroll helpers; until then the list is sized
    // here alone.

    void Refresh();
    // Height = 8 layout spacings + 800.
    void RefreshViewSize();
    void ShowHealthAndDetail(bool show);
    void ShowDelete(bool show);
    void ShowViewType(bool show);
    void ShowStickType(bool show);
    void ShowTutorial(bool show);

    void OnEnable() override;
};

// The panel's back buttons: back to the menu from a menu panel, or back to play and to the menu
// from the pause panel.
class NaviBtns : public Component {
public:
    ObjectRef _returnFromMain;
    ObjectRef _return;
    ObjectRef _toMain;

    void OnEnable() override;
};

// The in-play status: score, difficulty, destroyed wisps, gems; none of it in Flow or Galaxy.
class StatusPannel4State : public Component {
public:
    ObjectRef _destroy_status;
    ObjectRef _score;
    ObjectRef _hard_level;
    ObjectRef _gem_collect;

    void Update() override;
};

// The play screen's status area, shown again each time the play screen is, except in Flow and
// Galaxy, which keep no status.
class PlayUIShow : public Component {
public:
    ObjectRef playStatus;

    void OnEnable() override;
};

// The test buttons of the play screen: the first (gems and records for the asking) has no place in
// Flow and comes back in Journey; other states leave it as it is.
class CheatBtnShow : public Component {
public:
    ObjectRef _button1Go;

    void Update() override;
};

// Slides its object up into place when it is created: every physics step the remaining distance
// to y 0 shrinks by the fraction of the slide time spent.
class EnterAnimation : public Component {
public:
    float _lastTime = 0;
    int _totalTime = 20;
    int _startY = -70;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace qv
