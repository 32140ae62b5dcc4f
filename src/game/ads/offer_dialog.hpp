#pragma once
#include <string>

#include "game/ui/ui_dialogs.hpp"

namespace qv {

// Fills and shows the scene's video-or-gems offer (nothing when the scene has none).
void ShowGemOrAds(const std::string& title, const std::string& msg, GemOrAdsShow::Proceed adsProceed,
                  GemOrAdsShow::Proceed gemProceed, int gemCnt);

}  // namespace qv
