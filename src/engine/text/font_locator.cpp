/*
 * Picks the interface font by asking fontconfig up to three times, from the most wanted request to
 * the loosest. LocateUiFont loads a configuration and hands it to Match, which builds a pattern,
 * takes the nearest font and has Describe copy out what is needed. The result owns its strings, so
 * it outlives the pattern and configuration freed afterwards.
 */
#include "engine/text/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace qv {
namespace {

// 中 (both scripts), 体 (simplified), 體 (traditional), and a Latin letter.
constexpr FcChar32 kProbe[] = {0x4E2D, 0x4F53, 0x9AD4, 'A'};

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<FontFile> Describe(FcPattern* match) {
    FcChar8* file = nullptr;
    // The file is the one property a match must have; the string belongs to the pattern, hence the
    // copy below.
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFile out;
    out.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.faceIndex = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family) {
        out.family = reinterpret_cast<const char*>(family);
    }
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars) {
        // One missing probe character turns this false for good; a match without a character set
        // keeps the default false.
        out.coversCjk = true;
        for (FcChar32 c : kProbe) out.coversCjk = out.coversCjk && FcCharSetHasChar(chars, c);
    }
    return out;
}

// The best match for a pattern; with needCjk, only a font that has the probe characters.
std::optional<FontFile> Match(FcConfig* config, const char* family, bool needCjk) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (needCjk) {
        FcCharSet* chars = FcCharSetCreate();
        for (FcChar32 c : kProbe) FcCharSetAddChar(chars, c);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, chars);
        // The pattern holds its own reference to the set, so this gives up just ours.
        FcCharSetDestroy(chars);
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch, which expects a pattern with the configured
    // rules and defaults filled in.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    std::optional<FontFile> found = Describe(match.get());
    // Fontconfig returns its nearest font even when that lacks requested characters, so the
    // coverage is checked on the match itself.
    if (found && needCjk && !found->coversCjk) return std::nullopt;
    return found;
}

}  // namespace

std::optional<FontFile> LocateUiFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> found = Match(config, "Noto Sans CJK SC", true);
    if (!found) found = Match(config, "sans-serif", true);
    if (!found) found = Match(config, "sans-serif", false);
    FcConfigDestroy(config);
    return found;
}

}  // namespace qv
