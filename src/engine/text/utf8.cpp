/*
 * Converts text between UTF-8 bytes and whole code points, and classifies code points for line
 * breaking. Decoding reads a lead byte, gathers its continuation bytes and then checks the value,
 * so malformed input turns into U+FFFD and decoding goes on. The predicates are stateless lookups
 * that a line breaker needs together, since the CJK ranges include punctuation that must stay with
 * its neighbour.
 */
#include "engine/text/utf8.hpp"

#include <algorithm>

namespace qv {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    DecodeUtf8(s, out);
    return out;
}

void DecodeUtf8(std::string_view s, std::u32string& out) {
    constexpr char32_t kReplacement = 0xFFFD;
    out.clear();
    // A code point takes at least one byte, so this is enough for the whole output.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        // The smallest value that needs this many bytes; a lower one is an overlong form, such as
        // C0 80 for zero, and is refused below.
        char32_t least = 0;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, least = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // E4 B8 AD starts as c = 4, becomes 0x138 and then 0x4E2D.
            c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        if (!ok || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // After a broken sequence j stands on the byte that failed to continue it, which is
            // then read as a new start: E4 41 gives U+FFFD and "A". A complete sequence with a
            // refused value is skipped whole.
            i = ok ? j : std::max(j, i + 1);
            continue;
        }
        out.push_back(c);
        i = j;
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: its top bits, 3, go into the lead byte and its low six, 0x29,
            // into the next.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF)      // radicals
           || (c >= 0x3000 && c <= 0x303F)   // CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF)   // kana
           || (c >= 0x3100 && c <= 0x31FF)   // bopomofo, kana extensions
           || (c >= 0x3400 && c <= 0x4DBF)   // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)   // hangul
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsNoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"，。、．：；！？）」』】》〉〕｝］…―ー～,.:;!?)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsNoLineEnd(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈〔｛［([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace qv
