#pragma once
#include <string>

#include "engine/text/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace qv {

class TextEngine;

// A text in its rect transform's rectangle. Sizes are in canvas units; glyphs are rendered at the
// screen's pixel size so they stay sharp on any screen.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    // Room for a line of figures in the last layout, so that a text first shown in play (a pooled
    // score label) lays out without allocating.
    Text();

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The text's size in canvas units at its box width (unbounded width when it does not wrap).
    glm::vec2 PreferredSize(TextEngine& engine) const;
    // The font size best fit chose in the last paint (fontSize without best fit).
    float shownFontSize() const { return shownFontSize_; }
    size_t shownLineCount() const { return layout_.lines.size(); }

    void Paint(UiPainter& painter, const RectTransform& rt) override;

private:
    TextSettings SettingsFor(glm::vec2 boxPixels, float scale) const;

    // The last layout and what it was made from, so an unchanged text costs no layout.
    struct Key {
        std::string text;
        TextSettings settings;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        uint64_t atlasGeneration = 0;
        bool Matches(const std::string& t, const TextSettings& s, bool fit, int lo, int hi, uint64_t generation) const;
    };
    Key key_;
    bool hasLayout_ = false;
    TextLayout layout_;
    float shownFontSize_ = 0;
};

}  // namespace qv
