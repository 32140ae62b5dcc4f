#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class BirdBottomDesc;
class RoleChecker;

// A role card's name as a button: Show puts the role's name and description into the selection's
// bottom text and marks this card's name; HideOther takes the mark off the other cards' names.
class DescControl : public Component {
public:
    ObjectRef descArea;            // the mark under the name
    Ref<BirdBottomDesc> BottomDesc;  // the selection's bottom text, found at start when not set
    Ref<RoleChecker> roleChecker;  // the card above, found at start when not set

    void Start() override;
    void Show();
    void Hide();
    void HideOther();
};

}  // namespace qv
