/*
 * Lays a string out at screen pixel size and paints one textured quad per glyph, converted back to
 * canvas units. Paint keeps the last layout with a key of its inputs and lays out again only when
 * one of them differs. The atlas generation belongs to that key, so growth of the atlas also
 * forces a new layout. PreferredSize measures separately and leaves the kept layout alone.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/text/text_engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_painter.hpp"

namespace qv {

Text::Text() {
    constexpr size_t kLineOfFigures = 32;
    key_.text.reserve(kLineOfFigures);
    layout_.glyphs.reserve(kLineOfFigures);
    layout_.lines.reserve(4);
}

// Floats are compared exactly, so the slightest change of box or scale lays out again. The string,
// the costliest part, comes last.
bool Text::Key::Matches(const std::string& t, const TextSettings& b, bool fit, int lo, int hi, uint64_t generation) const {
    const TextSettings& a = settings;
    return a.pixelSize == b.pixelSize && a.box == b.box && a.alignment == b.alignment && a.lineSpacing == b.lineSpacing &&
           a.wrap == b.wrap && a.truncate == b.truncate && bestFit == fit && minSize == lo && maxSize == hi &&
           atlasGeneration == generation && text == t;
}

TextSettings Text::SettingsFor(glm::vec2 boxPixels, float scale) const {
    TextSettings s;
    // Size 14 on a canvas scaled by 1.5 is laid out at 21 pixels.
    s.pixelSize = float(fontSize) * scale;
    s.box = boxPixels;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    s.truncate = verticalOverflow == VerticalOverflow::Truncate;
    return s;
}

glm::vec2 Text::PreferredSize(TextEngine& engine) const {
    const RectTransform* rt = rectTransform();
    const float scale = rt ? rt->scaleFactor() : 1;
    glm::vec2 box{0, 0};
    if (rt && horizontalOverflow == HorizontalOverflow::Wrap) {
        // A layout group may have just given it a width that the next layout will place.
        const float width = rt->anchorMin.x == rt->anchorMax.x ? rt->sizeDelta.x : rt->layoutRect().size().x;
        box.x = width * scale;
    }
    TextSettings s = SettingsFor(box, scale);
    // The box has no height here, and the full height is what is being measured.
    s.truncate = false;
    return engine.Layout(text, s).size / scale;
}

void Text::Paint(UiPainter& painter, const RectTransform& rt) {
    TextEngine* engine = painter.text();
    if (!engine || !engine->available() || text.empty()) return;
    const float scale = rt.scaleFactor();
    const Rect r = rt.layoutRect();
    const TextSettings settings = SettingsFor(r.size() * scale, scale);
    // Best fit works in whole pixels: limits of 10 and 40 at scale 1.25 become 13 and 50.
    const int minSize = int(std::lround(float(resizeTextMinSize) * scale));
    const int maxSize = int(std::lround(float(resizeTextMaxSize) * scale));
    if (!hasLayout_ || !key_.Matches(text, settings, resizeTextForBestFit, minSize, maxSize, engine->atlasGeneration())) {
        if (resizeTextForBestFit) engine->LayoutBestFit(text, settings, minSize, maxSize, layout_);
        else engine->Layout(text, settings, layout_);
        // Laying out may have grown the atlas: remember the generation after it. Field by field, so
        // the key's string keeps its storage.
        key_.text = text;
        key_.settings = settings;
        key_.bestFit = resizeTextForBestFit;
        key_.minSize = minSize;
        key_.maxSize = maxSize;
        key_.atlasGeneration = engine->atlasGeneration();
        hasLayout_ = true;
        shownFontSize_ = layout_.pixelSize / scale;
    }
    Font& font = *engine->font();
    const Texture* atlas = engine->atlasTexture();
    const glm::vec2 atlasSize{float(atlas->width), float(atlas->height)};
    const glm::vec4 c = paintColor();
    for (const LaidGlyph& lg : layout_.glyphs) {
        const Glyph& g = font.GetGlyph(lg.c, layout_.pixelSize);
        // Pen positions come from the layout, so skipping a glyph does not shift its neighbours.
        if (!g.inAtlas) continue;
        // Pixels from the box's top left (y down) to this widget's canvas space (y up).
        const float left = lg.pen.x + float(g.bearing.x);
        // At scale 2 with the box top at 100, a pen at 30 and a bearing of 20 give a top of 10
        // pixels, so the quad's top edge is at 95; a glyph 24 pixels high ends at 100 - 34 / 2 =
        // 83.
        const float top = lg.pen.y - float(g.bearing.y);
        const Rect quad{{r.min.x + left / scale, r.max.y - (top + float(g.size.y)) / scale},
                        {r.min.x + (left + float(g.size.x)) / scale, r.max.y - top / scale}};
        // Divided by the atlas's present size on every paint, so a kept layout holds no texture
        // coordinates that could go stale.
        const glm::vec2 uv0 = glm::vec2(g.atlasPos) / atlasSize;
        const glm::vec2 uv1 = glm::vec2(g.atlasPos + g.size) / atlasSize;
        painter.AddQuad(rt, quad, uv0, uv1, c, atlas);
    }
}

}  // namespace qv
