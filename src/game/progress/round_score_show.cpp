/*
 * Polls the RoundScoreManager every update and copies its total into the Text on the same object,
 * assigning only when the digits differ, so an unchanged score leaves the text untouched.
 */
#include "game/progress/round_score_show.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/round_score_manager.hpp"

namespace qv {

void RoundScoreShow::Update() {
    auto* text = GetComponent<Text>();
    const auto* score = Engine::Current().FindObjectOfType<RoundScoreManager>(true);
    if (!text || !score) return;
    std::string shown = std::to_string(score->totalScore);
    if (text->text != shown) text->text = std::move(shown);
}

}  // namespace qv
