#pragma once
#include <string>

#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// The text of one language key, set by the scene.
class CommonLangTxtShow : public BaseTxtUpdateShow {
public:
    int descInx = 0;

protected:
    std::string GetStr() override;
};

}  // namespace qv
