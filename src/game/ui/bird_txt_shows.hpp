#pragma once
#include <string>

#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// The texts of a bird role. Each role r has ten keys from 110001 + 10r: its name, its
// description and its unlock condition.
class BirdRoleTxtShow : public BaseTxtUpdateShow {
public:
    // -1 follows the chosen role; a role card sets its own role.
    int roleType = -1;

    static int TitleKey(int role) { return 110001 + 10 * role; }
    static int DescKey(int role) { return 110002 + 10 * role; }
    static int CondKey(int role) { return 110003 + 10 * role; }

protected:
    int Role() const;
};

class BirdTitleShow : public BirdRoleTxtShow {
protected:
    std::string GetStr() override;
};

class BirdDescShow : public BirdRoleTxtShow {
protected:
    std::string GetStr() override;
};

class BirdCondShow : public BirdRoleTxtShow {
protected:
    std::string GetStr() override;
};

// The hint under the bird selection, or, once a card's name was tapped, that role's name and
// description. Closing the selection brings the hint back, refreshed, so the panel opens next
// time with the current language's hint.
class BirdBottomDesc : public BaseTxtUpdateShow {
public:
    int shownRole = -1;  // the role whose name was tapped; -1 shows the hint

    void OnDisable() override;

protected:
    std::string GetStr() override;
};

}  // namespace qv
