#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font.hpp"
#include "engine/text/text_layout.hpp"

namespace qv {

struct Texture;

// The interface's one font, found through fontconfig, and text layout over it. With no font on
// the system it says so once and measures and draws nothing.
class TextEngine {
public:
    // Finds the font through fontconfig.
    TextEngine();
    // Uses the given file (an empty path finds none, as on a system without fonts).
    TextEngine(const std::string& fontPath, int faceIndex);
    ~TextEngine();

    bool available() const { return font_ != nullptr; }
    bool coversCjk() const { return coversCjk_; }
    const std::string& fontName() const { return fontName_; }

    TextLayout Layout(std::string_view utf8, const TextSettings& settings);
    TextLayout LayoutBestFit(std::string_view utf8, const TextSettings& settings, int minSize, int maxSize);
    // The same into out, reusing its storage and the engine's (nothing allocated once warm).
    void Layout(std::string_view utf8, const TextSettings& settings, TextLayout& out);
    void LayoutBestFit(std::string_view utf8, const TextSettings& settings, int minSize, int maxSize, TextLayout& out);

    // Null without a font.
    Font* font() { return font_.get(); }
    const Texture* atlasTexture() const { return font_ ? &font_->atlas().texture() : nullptr; }
    uint64_t atlasGeneration() const { return font_ ? font_->atlas().layoutGeneration() : 0; }

private:
    std::unique_ptr<Font> font_;
    std::u32string decoded_;  // scratch for the text being laid out
    std::string fontName_;
    bool coversCjk_ = false;
};

}  // namespace qv
