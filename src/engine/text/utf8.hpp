#pragma once
#include <string>
#include <string_view>

namespace qv {

// Decodes UTF-8; a malformed or truncated sequence becomes U+FFFD so bad text still shows.
std::u32string DecodeUtf8(std::string_view text);
// The same into out, whose storage is kept (a text laid out every frame allocates nothing).
void DecodeUtf8(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view text);

// Ideographs, kana, hangul and full-width forms: scripts that may break between any two characters.
bool IsCjk(char32_t c);
// Punctuation that must not begin a line ("，" "。" "）" ...) or end one ("（" "「" ...).
bool IsNoLineStart(char32_t c);
bool IsNoLineEnd(char32_t c);

}  // namespace qv
