#pragma once
#include <limits>
#include <vector>

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"
#include "game/progress/round_score_manager.hpp"

namespace qv {

class ComboScoreLine;

// The heat-score list: one pooled entry per score, newest on top, below two fixed header items
// (the combo total and the dash row). Entries that follow each other within showTime make one
// combo; the list then fades over fadeTime and empties.
class HeatScoreUIManager : public SceneSingleton<HeatScoreUIManager>, public IScoreList {
public:
    static constexpr float idle = std::numeric_limits<float>::max();
    static constexpr int headerItems = 2;

    float lastChangeTime = idle;
    float showTime = 5;
    float fadeTime = 3;
    int _comboScore = 0;
    int listSize = 12;

    void AddScore(int score, int multi) override;
    void Clean() override;
    void UpdateAllColorAlpha(float a);
    void JudgeNewCombo();
    void UpdateComboScore(int score, int multi);
    void JudgeSize();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // "+ 5", or "+ 5x3" above multiplier 1.
    static std::string EntryText(int score, int multi);

private:
    static bool ComboListOn();
    Ref<ComboScoreLine> _comboScoreLine;
    std::vector<GameObject*> cleaning_;  // the entries being returned, kept so a clean allocates nothing
};

}  // namespace qv
