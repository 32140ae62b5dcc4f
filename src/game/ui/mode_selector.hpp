#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Text;

// The main menu's mode switch. Mode numbers: 0 Journey, 1 Flow, 2 Galaxy, 3 Guard; the choice is
// the user setting mode_type, shared by every selector.
class ModeSelector : public Component {
public:
    static constexpr int kJourney = 0, kFlow = 1, kGalaxy = 2, kGuard = 3;
    static inline int cur_mode = 0;

    std::vector<int> modeList{kJourney};
    Ref<Text> text;

    // Journey always, then each mode that is unlocked, ascending.
    void RefreshList();
    // The next (previous) mode of the list, wrapping; a mode not in the list gives the first (last).
    void ChangeMode();
    void ChangeModeRev();
    // The mode's name; a number without one leaves the text as it is.
    void UpdateText();
    // The new name, with the text's appearing effect replayed on the next frame.
    void OnChangeShow();

    void OnEnable() override;

private:
    void Select(int mode);
    RoutineHandle reshow_;
};

}  // namespace qv
