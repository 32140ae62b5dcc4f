#pragma once
#include <string>

#include "game/ui/common_lang_txt_show.hpp"

namespace qv {

// Displays of one fixed key: the game's name and the game-over labels.
class GameNameTxtShow : public CommonLangTxtShow {
public:
    GameNameTxtShow();
};

class GameOverHeadTxtShow : public CommonLangTxtShow {
public:
    GameOverHeadTxtShow();
};

class GameOverFlyDisTxtShow : public CommonLangTxtShow {
public:
    GameOverFlyDisTxtShow();
};

class GameOverDestroyTxtShow : public CommonLangTxtShow {
public:
    GameOverDestroyTxtShow();
};

// The performance option's description: which way the option leans now.
class PerformanceDesc : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// The camera view's name (fixed, rotating, auto).
class ViewSetDesc : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// The statistics page's placeholder for what is not collected yet.
class CollectShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// The version label, marked in the test configuration.
class TestVersionShow : public BaseTxtUpdateShow {
public:
    static constexpr const char* version = "version 1.0.4.06112007";

protected:
    std::string GetStr() override;
};

}  // namespace qv
