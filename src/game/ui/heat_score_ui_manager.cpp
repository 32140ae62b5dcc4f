/*
 * Keeps a running combo of scores as pooled text rows that show, fade and go back to the pool.
 * AddScore first decides whether the old combo has ended, then adds to the total, inserts a row
 * and trims the list, while Update uses the same lastChangeTime to fade the list and finally empty
 * it. Clean sets lastChangeTime to idle, which keeps Update at rest until the next score.
 */
#include "game/ui/heat_score_ui_manager.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/ui/combo_score_display.hpp"
#include "game/progress/round_score_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

namespace {
// Runs during static initialisation for its side effect: the comma expression stores the accessor
// in scoreList, then yields true for the constant.
const bool kListed = (RoundScoreManager::scoreList = []() -> IScoreList* { return HeatScoreUIManager::Instance(); }, true);
}  // namespace

namespace {
float Now() { return float(Time::Get().time); }
// Positions from listSize - 5 on fade out in fifths.
constexpr float kFadeStepPerPosition = 0.2f;
}  // namespace

bool HeatScoreUIManager::ComboListOn() { return UserSettingManager::Instance()._ComboListOn; }

std::string HeatScoreUIManager::EntryText(int score, int multi) {
    std::string s = "+ " + std::to_string(score);
    if (multi > 1) s += "x" + std::to_string(multi);
    return s;
}

void HeatScoreUIManager::OnEnable() {
    UpdateAllColorAlpha(1);
    showTime = 5;
}

void HeatScoreUIManager::Start() {
    // The list never holds more entries than JudgeSize leaves.
    cleaning_.reserve(size_t(std::max(listSize, 0)) + 1);
    // Entries hang under it while they show and fade: room for the list and as many fading.
    transform().ReserveChildren(transform().childCount() + 2 * size_t(std::max(listSize, 0)) + 2);
    _comboScoreLine = gameObject().GetComponentInChildren<ComboScoreLine>(true);
    if (ComboScoreLine* line = _comboScoreLine.Get()) line->UpdateStatus();
}

void HeatScoreUIManager::Update() {
    // After Clean, lastChangeTime is the largest float, so e is hugely negative and neither branch
    // runs. With the defaults, e = 6.5 gives 1 - 1.5 / 3 = 0.5, and beyond 8 the list is emptied.
    const float e = Now() - lastChangeTime;
    if (e > showTime + fadeTime) {
        Clean();
    } else if (e > showTime) {
        UpdateAllColorAlpha(1 - std::min((e - showTime) / fadeTime, 1.0f));
    }
}

void HeatScoreUIManager::AddScore(int score, int multi) {
    // Must come before the total is touched, since it may call Clean, which zeroes _comboScore.
    JudgeNewCombo();
    UpdateComboScore(score, multi);
    GameObject* entry = ObjectPool::Instance().GetObjLocal(&transform(), {0, 0, 0}, PrefabPath::heatScoreTextUI);
    entry->transform().SetLocalScale({1, 1, 1});
    if (auto* text = entry->GetComponent<Text>()) {
        text->color = {1, 1, 1, ComboListOn() ? 1.0f : 0.0f};
        text->text = EntryText(score, multi);
    }
    entry->transform().SetSiblingIndex(headerItems);
    JudgeSize();
    if (ComboScoreLine* line = _comboScoreLine.Get()) line->UpdateStatus();
}

void HeatScoreUIManager::JudgeNewCombo() {
    // A score that arrives during the fade, say 6 seconds after the last one, already starts a new
    // combo.
    if (Now() - lastChangeTime > showTime) Clean();
    lastChangeTime = Now();
}

void HeatScoreUIManager::UpdateComboScore(int score, int multi) {
    _comboScore += score * multi;
    if (auto* round = Engine::Current().FindObjectOfType<RoundScoreManager>(true))
        round->UpdateRoundBestScore(_comboScore);
    UpdateAllColorAlpha(1);
}

void HeatScoreUIManager::JudgeSize() {
    Transform& list = transform();
    // Recycling must take the child out of the list, or this loop would not end. A listSize of 12
    // leaves 13 children, header items included.
    while (list.childCount() > size_t(listSize) + 1)
        ObjectPool::Instance().RecycleObj(&list.GetChild(list.childCount() - 1)->gameObject());
}

void HeatScoreUIManager::Clean() {
    // Collected first: a returned entry leaves the list.
    cleaning_.clear();
    for (Transform* child : transform().children()) {
        if (!child->gameObject().GetComponent<ComboScoreTag>()) cleaning_.push_back(&child->gameObject());
    }
    for (GameObject* entry : cleaning_) ObjectPool::Instance().RecycleObj(entry);
    cleaning_.clear();
    _comboScore = 0;
    lastChangeTime = idle;
    UpdateAllColorAlpha(0);
}

void HeatScoreUIManager::UpdateAllColorAlpha(float a) {
    const float shown = ComboListOn() ? a : 0.0f;
    const auto& children = transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* text = children[i]->gameObject().GetComponent<Text>();
        if (!text) continue;
        // With listSize 12, index 7 keeps the full alpha, index 8 gets 0.8 and index 12 gets 0.
        text->SetAlpha(shown * std::clamp(float(listSize - int(i)) * kFadeStepPerPosition, 0.0f, 1.0f));
    }
}

}  // namespace qv
