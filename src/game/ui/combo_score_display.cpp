#include "game/ui/combo_score_display.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/heat_score_ui_manager.hpp"

namespace qv {

namespace {
constexpr int kMostDashes = 6;

void Show(const Component& display, const std::string& s) {
    if (auto* text = display.GetComponent<Text>(); text && text->text != s) text->text = s;
}
}  // namespace

std::string ComboScoreLine::Dashes(int n) {
    return n <= 0 ? std::string() : std::string(size_t(std::min(n, kMostDashes)), '-');
}

void ComboScoreLine::UpdateStatus() {
    LastComboTime = Time::Get().time;
    Refresh();
}

std::string ComboScoreLine::GetStr() {
    // The time gone first: (last + 5) - now can round to 4.999... and truncate a dash too soon.
    txt = Dashes(int(comboTime - (Time::Get().time - LastComboTime)));
    return txt;
}

void ComboScoreTag::Update() {
    if (!txt) return;
    const HeatScoreUIManager* list = HeatScoreUIManager::Instance();
    Show(*this, list ? std::to_string(list->_comboScore) : std::string());
}

}  // namespace qv
