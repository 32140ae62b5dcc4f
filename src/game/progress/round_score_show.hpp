#pragma once
#include "engine/core/component.hpp"

namespace qv {

// Shows the round's score on its object's text.
class RoundScoreShow : public Component {
public:
    void Update() override;
};

}  // namespace qv
