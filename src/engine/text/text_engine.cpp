/*
 * Joins a font file, located or given, to text layout. Construction either opens the font or
 * leaves font_ null, and each layout call checks that first, giving an empty layout without one.
 * Otherwise UTF-8 is decoded to code points and laid out with the font supplying the metrics. The
 * overloads that write to out share decoded_, so one engine must not run them from two threads at
 * once.
 */
#include "engine/text/text_engine.hpp"

#include "engine/core/log.hpp"
#include "engine/text/font_locator.hpp"
#include "engine/text/utf8.hpp"

namespace qv {

TextEngine::TextEngine() {
    // Asking fontconfig scans the system's fonts; the answer does not change while we run.
    static const std::optional<FontFile> located = LocateUiFont();
    // An empty answer is kept too, so later engines do not search again.
    const std::optional<FontFile>& file = located;
    if (!file) {
        Log::Error("text: fontconfig found no font on this system; texts are not drawn");
        return;
    }
    font_ = Font::Open(file->path, file->faceIndex);
    if (!font_) return;
    fontName_ = file->family;
    coversCjk_ = file->coversCjk;
    if (!coversCjk_) Log::Warning("text: no font with Chinese characters found; using \"" + fontName_ + "\"");
}

TextEngine::TextEngine(const std::string& fontPath, int faceIndex) {
    if (fontPath.empty()) {
        Log::Error("text: no font given; texts are not drawn");
        return;
    }
    font_ = Font::Open(fontPath, faceIndex);
    if (!font_) return;
    fontName_ = fontPath;
    // No fontconfig character set is at hand here, so the opened face is asked for the ideographs
    // directly.
    coversCjk_ = font_->HasGlyph(U'中') && font_->HasGlyph(U'體') && font_->HasGlyph(U'体');
}

TextEngine::~TextEngine() = default;

TextLayout TextEngine::Layout(std::string_view utf8, const TextSettings& settings) {
    if (!font_) return {};
    return LayoutText(DecodeUtf8(utf8), settings, *font_);
}

// The pixel size in settings is ignored: sizes from minSize to maxSize are tried by halving, so 10
// to 20 starts at 15.
TextLayout TextEngine::LayoutBestFit(std::string_view utf8, const TextSettings& settings, int minSize, int maxSize) {
    if (!font_) return {};
    return LayoutTextBestFit(DecodeUtf8(utf8), settings, minSize, maxSize, *font_);
}

void TextEngine::Layout(std::string_view utf8, const TextSettings& settings, TextLayout& out) {
    if (!font_) {
        // Clears what an earlier call left in out, so old text is not drawn again.
        out = {};
        return;
    }
    DecodeUtf8(utf8, decoded_);
    LayoutText(decoded_, settings, *font_, out);
}

void TextEngine::LayoutBestFit(std::string_view utf8, const TextSettings& settings, int minSize, int maxSize,
                               TextLayout& out) {
    if (!font_) {
        out = {};
        return;
    }
    DecodeUtf8(utf8, decoded_);
    LayoutTextBestFit(decoded_, settings, minSize, maxSize, *font_, out);
}

}  // namespace qv
