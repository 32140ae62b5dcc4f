#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// The dash row under the combo total: one "-" per whole second left of the combo window (at
// most six). An entry opens the window again; each refresh counts it down, so the row shortens
// second by second and is empty once the combo has cooled.
class ComboScoreLine : public BaseTxtUpdateShow {
public:
    int comboTime = 5;
    double LastComboTime = 0;  // the engine clock's type: a float would round now off
    std::string txt;

    // A new entry: the window starts now.
    void UpdateStatus();
    // The row for n whole seconds left.
    static std::string Dashes(int n);

protected:
    std::string GetStr() override;
};

// Marks a header item of the heat-score list, which the list never removes. With txt on it shows
// the current combo total; off, it leaves its object's text to whatever else is shown there.
class ComboScoreTag : public Component {
public:
    bool txt = false;

    void Update() override;
};

}  // namespace qv
