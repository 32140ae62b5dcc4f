#include "game/ui/has_coin_show.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/coin_manager.hpp"

namespace qv {

namespace {

std::string Scaled(int n, float unit, const char* suffix) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", double(float(n) / unit));
    std::string s = buffer;
    for (std::size_t at = s.find(".0"); at != std::string::npos; at = s.find(".0")) s.erase(at, 2);
    return s + suffix;
}

}  // namespace

std::string HasCoinShow::ShortFormat(int n) {
    if (n < 1000) return std::to_string(n);
    if (n <= 999999) return Scaled(n, 1000.0f, "K");
    return Scaled(n, 1000000.0f, "M");
}

void HasCoinShow::Awake() {
    if (!text) text = gameObject().GetComponentInChildren<Text>(true);
    if (!_image) _image = gameObject().GetComponentInChildren<Image>(true);
}

void HasCoinShow::OnEnable() {
    if (type != 1) return;
    cnt = CoinManager::Instance().Coins;
    Show(std::to_string(cnt));
}

void HasCoinShow::Update() {
    if (type == 1 || shown_ == cnt) return;
    shown_ = cnt;
    Show(ShortFormat(cnt));
}

void HasCoinShow::Show(const std::string& s) {
    if (Text* t = text.Get(); t && t->text != s) t->text = s;
}

}  // namespace qv
