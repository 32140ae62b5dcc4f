#pragma once
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace qv {

// Runs onClick when clicked or submitted while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    // Clicks it as the player would (nothing happens while it is not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
};

}  // namespace qv
