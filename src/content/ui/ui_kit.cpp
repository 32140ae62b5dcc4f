/*
 * Builds the basic widgets that panels are put together from. Box and Fill create and place an
 * object, Plate and Label give it a look, and MakeButton combines them into a control with a click
 * handler and a focus glow. Children are added in drawing order, with glow before label, so the
 * text stays on top. Column and Across add layout groups that leave children at their own size.
 */
#include "content/ui/ui_kit.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/common_lang_txt_show.hpp"
#include "game/ui/selected_glow.hpp"

namespace qv::ui_kit {

GameObject* Box(Engine& engine, const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                glm::vec2 size) {
    return CreateUiObjectAt(engine, name, parent, anchor, offset, size);
}

// Anchored to all four corners, so sizeDelta is the difference from the parent's size: an inset of
// 24 gives -48, and a parent of 678 x 840 leaves 630 x 792.
GameObject* Fill(Engine& engine, const std::string& name, Transform* parent, float inset) {
    GameObject* o = CreateUiObject(engine, name, parent);
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = glm::vec2(-2 * inset);
    rt->SetAnchoredPosition({0, 0});
    return o;
}

// Leaves raycastTarget alone, so callers turn it off for plates that are mere decoration on a
// control.
Image* Plate(GameObject& o, glm::vec4 color, float radius) {
    auto* image = o.AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

Text* Label(Engine& engine, const std::string& name, Transform* parent, int key, int fontSize, glm::vec4 color,
            const std::string& literal) {
    GameObject* o = Fill(engine, name, parent);
    auto* text = o->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // Long words of one language must still fit the box of another.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    // Text may shrink to half its size but not below 14: 56 goes down to 28, while 24 stops at 14
    // rather than 12.
    text->resizeTextMinSize = std::max(14, fontSize / 2);
    // A key takes precedence; a literal passed along with one is ignored.
    if (key != 0) o->AddComponent<CommonLangTxtShow>()->descInx = key;
    else text->text = literal;
    return text;
}

Button* MakeButton(Engine& engine, const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                   glm::vec2 size, glm::vec4 color, int key, std::function<void()> onClick, const std::string& glyph,
                   int fontSize, glm::vec4 textColor) {
    GameObject* o = Box(engine, name, parent, anchor, offset, size);
    // The radius is capped at half the height, so a low button becomes a pill: 60 high gives 30,
    // 116 high keeps 36.
    Image* plate = Plate(*o, color, std::min(kRadius, size.y * 0.5f));
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = plate;
    button->colors.highlightedColor = {1.12f, 1.12f, 1.12f, 1};
    button->colors.selectedColor = {1.08f, 1.08f, 1.08f, 1};
    // An empty function adds no listener, so a button may be made without an action.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    FocusGlow(engine, *o, plate->cornerRadius);
    // With neither key nor glyph no label is made, and the caller can add its own.
    if (key != 0 || !glyph.empty()) {
        Text* label = Label(engine, "Label", &o->transform(), key, fontSize, textColor, glyph);
        label->gameObject().GetComponent<RectTransform>()->sizeDelta = {-24, -8};
    }
    return button;
}

void FocusGlow(Engine& engine, GameObject& control, float radius) {
    GameObject* glow = Fill(engine, "FocusGlow", &control.transform());
    Plate(*glow, {kGold.r, kGold.g, kGold.b, 0.32f}, radius)->raycastTarget = false;
    // Starts hidden; SelectedGlow on the control holds the reference to show it.
    glow->SetActive(false);
    control.AddComponent<SelectedGlow>()->glow = glow;
}

void Column(GameObject& o, float spacing, float padding) {
    auto* column = o.AddComponent<VerticalLayoutGroup>();
    column->spacing = spacing;
    column->padding = {padding, padding, padding, padding};
    column->childAlignment = TextAnchor::UpperCenter;
    // Without forced expansion, spare height stays free below the last child instead of being
    // shared out.
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
}

void Across(GameObject& o, float spacing) {
    auto* row = o.AddComponent<HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandHeight = false;
    row->childForceExpandWidth = false;
}

}  // namespace qv::ui_kit
