/*
 * Change paints the text opaque white and restarts the wait; Update leaves it alone for showTime
 * seconds and then lowers its alpha.
 */
#include "game/progress/total_show_ui_show_area.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"

namespace qv {

Text* TotalShowUIShowArea::Shown() {
    if (!text_) text_ = gameObject().GetComponentInChildren<Text>(true);
    return text_.Get();
}

void TotalShowUIShowArea::Change() {
    if (Text* text = Shown()) text->color = {1, 1, 1, 1};
    lastChangeTime = float(Time::Get().time);
}

void TotalShowUIShowArea::Start() {
    if (Text* text = Shown()) text->color = {1, 1, 1, 1};
}

void TotalShowUIShowArea::Update() {
    const float since = float(Time::Get().time) - lastChangeTime;
    if (since <= showTime) return;
    // At 11.5 s the alpha is 1 - 1.5 / 3 = 0.5; from 13 s on the min holds it at 0.
    if (Text* text = Shown()) text->SetAlpha(1 - std::min((since - showTime) / fadeTime, 1.0f));
}

}  // namespace qv
