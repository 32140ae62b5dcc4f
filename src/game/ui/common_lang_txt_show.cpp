#include "game/ui/common_lang_txt_show.hpp"

#include "game/ui/lang_manager.hpp"

namespace qv {

std::string CommonLangTxtShow::GetStr() { return LangManager::GetDesc(descInx); }

}  // namespace qv
