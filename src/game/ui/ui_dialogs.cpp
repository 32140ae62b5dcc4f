/*
 * Fills, shows and hides the dialogs and runs the callbacks behind their buttons. Filling a dialog
 * does not show it, so the callbacks and texts are set first and Show() follows. Closing hands the
 * keyboard focus back through UIManager, and both offer choices close the dialog before their
 * callback runs.
 */
#include "game/ui/ui_dialogs.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/ui/shop_txt_shows.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

void DialogShow::Fill(const std::string& title, const std::string& message) {
    if (Text* t = head.Get()) t->text = title;
    if (Text* t = msg.Get()) t->text = message;
}

void DialogShow::Show() { gameObject().SetActive(true); }
void DialogShow::Close() {
    // Hidden before the refocus, because RefocusCurrent() looks for a dialog still shown and would
    // pick this one.
    gameObject().SetActive(false);
    // The keyboard focus goes back to what the dialog covered.
    if (UIManager* ui = UIManager::Current()) ui->RefocusCurrent();
}
bool DialogShow::IsShown() const { return gameObject().activeInHierarchy(); }

void AlertShow::Confirm() {
    if (proceed) proceed();
}

void CancelShow::Confirm() {
    if (proceed) proceed();
}

void GemOrAdsShow::Set(Proceed ads, Proceed gem, int gems) {
    adsProceed = std::move(ads);
    gemProceed = std::move(gem);
    gemCnt = gems;
    if (GemNeed* price = gemNeed.Get()) price->_gemCnt = gems;
    // The members are tested, not the parameters, which have been moved from by now.
    if (GameObject* b = adsButton.Get()) b->SetActive(bool(adsProceed));
    if (GameObject* b = gemButton.Get()) b->SetActive(bool(gemProceed));
}

void GemOrAdsShow::DoAds() {
    UIManager::ButtonSound();
    // Kept for the call: the choice may fill this dialog again.
    const Proceed ads = adsProceed;
    // Closed before the callback, so a callback that shows this dialog again does not get it
    // hidden afterwards.
    Close();
    if (ads) ads();
}

void GemOrAdsShow::DoGem() {
    UIManager::ButtonSound();
    // Payment comes first: when it is refused, the dialog is not closed and the choice does not
    // run.
    if (!CoinManager::Instance().RemoveCoins(gemCnt)) return;
    const Proceed gem = gemProceed;
    Close();
    if (gem) gem();
}

void GemOrAdsShow::DoCancel() {
    UIManager::ButtonSound();
    Close();
}

void GemOrAdsShow::Update() {
    GameObject* pay = gemButton.Get();
    auto* button = pay ? pay->GetComponent<Button>() : nullptr;
    if (button) button->interactable = CoinManager::Instance().HasEnough(gemCnt);
}

}  // namespace qv
