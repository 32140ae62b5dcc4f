#pragma once
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Image;
class Text;

// A gem count: with type 1 the account, taken when enabled, in plain digits; otherwise cnt in the
// short format, written again only when cnt has changed. Price displays set cnt.
class HasCoinShow : public Component {
public:
    Ref<Text> text;
    Ref<Image> _image;
    int cnt = 0;
    int type = 0;

    void SetNum(int num) { cnt = num; }
    // 999, 1.5K, 1000K, 2.5M: thousands and millions in single precision with one decimal, a
    // ".0" dropped.
    static std::string ShortFormat(int n);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(const std::string& s);

    std::optional<int> shown_;  // the cnt the short format last showed
};

}  // namespace qv
