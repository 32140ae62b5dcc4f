/*
 * Fills in the text, both actions and the price before showing the dialog, so it does not open
 * with the previous offer's contents.
 */
#include "game/ads/offer_dialog.hpp"

#include "game/ui/ui_manager.hpp"

namespace qv {

void ShowGemOrAds(const std::string& title, const std::string& msg, GemOrAdsShow::Proceed adsProceed,
                  GemOrAdsShow::Proceed gemProceed, int gemCnt) {
    UIManager* ui = UIManager::Current();
    GemOrAdsShow* dialog = ui ? ui->gemOrAdsShow.Get() : nullptr;
    if (!dialog) return;
    dialog->Fill(title, msg);
    dialog->Set(std::move(adsProceed), std::move(gemProceed), gemCnt);
    dialog->Show();
    // Comes after Show, so that the dialog is already up when focus is set again.
    ui->RefocusCurrent();
}

}  // namespace qv
