/*
 * Connects the offer buttons to the one shared rewarded video. Start sets up the service, binds
 * the buttons, creates the video and asks for its first load a frame later. A press then runs a
 * PrepareAds4 handler, which goes through GemOrVideo or VideoOnly: both store the kind's reward in
 * the shared video and open a dialog whose video choice shows it. Until Start has created
 * _normalReward, both helpers return without doing anything.
 */
#include "game/ads/mediation_ads_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/ads/offer_dialog.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/game_over_ui.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using D = DescContent;

// The task keeps the pointer, not a copy of the text, so kind must outlive every use of the task.
// The PID_ constants are string literals and do.
MediationRewardVideo::Task RewardOf(const char* kind) {
    return [kind] { RewardedAdsManager::AdsShowComplete(kind); };
}

// A null button is skipped, so one unset reference does not keep the others from being bound.
void Bind(Button* button, std::function<void()> handler) {
    if (button) button->onClick.AddListener(std::move(handler));
}

}  // namespace

void MediationAdsManager::Start() {
    Log::Info("ads setup");
    RewardedVideo::Get().SetUp({MediationAdsConst::APP_ID, "Quelvar", true, true});
    AddLis();
    _normalReward = std::make_shared<MediationRewardVideo>(MediationAdsConst::NORMAL_CODE);
    // The queued call holds only a weak pointer, so it does not keep the video alive if the
    // manager lets go of it before the frame comes.
    Engine::Current().scheduler().NextFrame([video = std::weak_ptr<MediationRewardVideo>(_normalReward)] {
        if (auto v = video.lock()) v->LoadRewardAd();
    });
}

void MediationAdsManager::AddLis() {
    Engine& engine = Engine::Current();
    if (ButtonManager* b = engine.FindObjectOfType<ButtonManager>(true)) {
        Bind(b->multiBtn.Get(), [this] { PrepareAds4showMultiRewardedVideo(); });
        Bind(b->GemCrystalBallBtn.Get(), [this] { PrepareAds4GemCrystalBallVideo(); });
        Bind(b->DistanceLevelUpButton.Get(), [this] { PrepareAds4LevelUP(); });
        Bind(b->FindSpecialButton.Get(), [this] { PrepareAds4FindSpecial(); });
        Bind(b->ReviveButton.Get(), [this] { PrepareAds4Revive(); });
        Bind(b->_galaxy_btn.Get(), [this] { PrepareAds4NewGalaxy(); });
        Bind(b->_tele_btn.Get(), [this] { PrepareAds4ToRiddle(); });
        // The same handler as FindSpecialButton above; _hard_btn likewise shares the one of
        // DistanceLevelUpButton. A change to either handler affects both buttons.
        Bind(b->_special_btn.Get(), [this] { PrepareAds4FindSpecial(); });
        Bind(b->_hard_btn.Get(), [this] { PrepareAds4LevelUP(); });
    }
    if (MoreAdsBtn* more = MoreAdsBtn::Instance()) Bind(more->_button.Get(), [this] { PrepareAds4StraightReward(); });
    if (GameOverUI* over = engine.FindObjectOfType<GameOverUI>(true)) {
        // This reference is to an object rather than to a Button, so the component is looked up
        // here; Bind copes with an object that has none.
        if (GameObject* o = over->straightGemBtn.Get()) {
            Bind(o->GetComponent<Button>(), [this] { PrepareAds4StraightRewardGameOver(); });
        }
    }
}

// The same reward goes two ways: into the shared video, to run when a viewing completes, and into
// the dialog as the action of paying with gems. Revive, for example, passes a price of 200 and
// PID_Revive, and either route ends in the same entry of the reward table.
void MediationAdsManager::GemOrVideo(int head, int message, int price, const char* kind) {
    if (!_normalReward) return;
    const auto reward = RewardOf(kind);
    // There is one slot for all offers, so the offer opened last decides what the next shown video
    // pays.
    _normalReward->adsCompleteTask = reward;
    ShowGemOrAds(LangManager::GetDesc(head), LangManager::GetDesc(message),
                 [video = std::weak_ptr<MediationRewardVideo>(_normalReward)] {
                     if (auto v = video.lock()) v->ShowRewardAd();
                 },
                 reward, price);
}

// The variant without a price: the dialog gets a single action, showing the video, and the reward
// can be reached only through the video's own callback.
void MediationAdsManager::VideoOnly(int head, int message, const char* kind) {
    if (!_normalReward) return;
    _normalReward->adsCompleteTask = RewardOf(kind);
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    ui->ShowAlertUIWithTitl(LangManager::GetDesc(head), LangManager::GetDesc(message),
                            [video = std::weak_ptr<MediationRewardVideo>(_normalReward)] {
                                if (auto v = video.lock()) v->ShowRewardAd();
                            });
}

void MediationAdsManager::PrepareAds4ToRiddle() {
    GemOrVideo(D::N700013_near_crystal_title, D::N700014_near_crystal_desc, kRiddlePrice, RewardedAdsManager::PID_ToRiddle);
}

void MediationAdsManager::PrepareAds4NewGalaxy() {
    // The offer has no text of its own beyond its title, which the dialog also shows as its body.
    GemOrVideo(D::N700012_galaxy_rand_title, D::N700012_galaxy_rand_title, kGalaxyPrice,
               RewardedAdsManager::PID_NewGalaxy);
}

void MediationAdsManager::PrepareAds4GemCrystalBallVideo() {
    VideoOnly(D::_CrystalBall_700008, D::_WatchAdsDesc_700009, RewardedAdsManager::PID_HighGemRate);
}

void MediationAdsManager::PrepareAds4showMultiRewardedVideo() {
    VideoOnly(D::GainGem_700001, D::WatchAdsDesc_700002, RewardedAdsManager::PID_MultiReward);
}

void MediationAdsManager::PrepareAds4LevelUP() {
    GemOrVideo(D::DistanceLevelUpTitle_800010, D::DistanceLevelUpDesc_800011, kLevelUpPrice,
               RewardedAdsManager::PID_DistanceLevelUp);
}

void MediationAdsManager::PrepareAds4FindSpecial() {
    GemOrVideo(D::FindSpecialTitle_800020, D::FindSpecialDesc_800021, kSpecialPrice, RewardedAdsManager::PID_FindSpecial);
}

void MediationAdsManager::PrepareAds4Revive() {
    GemOrVideo(D::ReviveTitle_800030, D::ReviveDesc_800031, kRevivePrice, RewardedAdsManager::PID_Revive);
}

void MediationAdsManager::PrepareAds4StraightReward() {
    VideoOnly(D::GainGem_700001, D::WatchAdsDesc_700002, RewardedAdsManager::PID_StraightReward);
}

// Differs from PrepareAds4StraightReward only in the kind, and that decides what comes with the
// gems: this one updates the run's ad count and refreshes the game-over panel, the other starts
// the shop button's cool-down.
void MediationAdsManager::PrepareAds4StraightRewardGameOver() {
    VideoOnly(D::GainGem_700001, D::WatchAdsDesc_700002, RewardedAdsManager::PID_StraightRewardGameOver);
}

}  // namespace qv
