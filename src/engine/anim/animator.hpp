#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"

namespace qv {

// The named parameters an animation driver reads: game code only sets and reads flags by name,
// the look of each state (wing beats, glide, rolls) belongs to whoever drives the model.
class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value) {
        auto it = bools_.find(name);
        if (it == bools_.end()) bools_.emplace(std::string(name), value);
        else it->second = value;
    }
    // An unset parameter reads as false.
    bool GetBool(std::string_view name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

private:
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace qv
