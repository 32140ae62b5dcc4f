/*
 * Drives the gem altar through its real buttons and dialogs and checks the balance, the levels and
 * flags gained, and what is written to the store. Each test starts with the shop panel open, sets
 * the balance with Give and purchases mostly through Buy, which presses a button, confirms the
 * dialog and runs a frame. Further tests cover refused purchases, a price checked again at
 * confirmation, stored flags, and a journey flown with the limits bought. A separate table test
 * covers the short form of gem counts.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "game/frame/store_key.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"
#include "game/ui/bless_parti_control.hpp"
#include "game/ui/consume_coin_controller.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/has_coin_show.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/shop_buttons.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

// The gem altar as the player uses it: the shop panel open, each purchase through its button
// and its dialog.
class AltarTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ShopUi().ShowShopPanel();
        Tick();
    }
    static CoinManager& Coins() { return CoinManager::Instance(); }
    static UpgradableDataProvider& Upgrades() { return UpgradableDataProvider::Instance(); }
    template <class T>
    T& Altar() {
        // The result is dereferenced unchecked, so the scene must hold an object of type T.
        return *engine.FindObjectOfType<T>(true);
    }
    template <class T>
    Button& ButtonOf() {
        return *Altar<T>().template GetComponent<Button>();
    }
    // Presses the button and confirms the dialog it opens as its confirm button does; false when
    // no confirmation came.
    template <class T>
    bool Buy() {
        ButtonOf<T>().Press();
        // A refused purchase opens this message instead of the confirmation. It is closed here so
        // that it does not stay in the way of the next press, and the call then returns false
        // because no alert is shown.
        if (CancelShow* message = Ui().cancelShow.Get(); message->IsShown()) message->Close();
        AlertShow& alert = *Ui().alertShow.Get();
        if (!alert.IsShown()) return false;
        // The dialog is closed before its action runs, the same order as its confirm button. The
        // Tick that follows lets work left for the next frame finish, such as the blessing
        // payment, and lets buttons and prices catch up.
        alert.Close();
        alert.Confirm();
        Tick();
        return true;
    }
    // The argument is the balance wanted, not an amount to add: with 499 in hand, Give(500) adds
    // 1.
    void Give(int gems) { Coins().AddCoins(gems - Coins().Coins); }
};

TEST_F(AltarTest, AFreshInstallStoresTheFirstLevelsAndOffersTheFirstPrices) {
    EXPECT_EQ(store.GetInt(StoreKey::max_health), 1);
    EXPECT_EQ(store.GetInt(StoreKey::max_enegy), 1);
    EXPECT_EQ(ConsumeCoinController::GetThisLevelHealthCost(), 500);
    EXPECT_EQ(ConsumeCoinController::GetThisLevelEnegyCost(), 100);
    EXPECT_EQ(Altar<UpgradeHealthBtn>().price.Get()->cnt, 500);
    EXPECT_EQ(Altar<UpgradeEnegyBtn>().price.Get()->cnt, 100);
}

TEST_F(AltarTest, HealthToThreeCostsFifteenHundredEnergyToSixTwentyOneHundred) {
    Give(1500 + 2100);
    // Buy returns false once the button rests at the top level, which ends the loop. Here 2100
    // gems are still in hand at that point, so it is the level limit and not the money that stops
    // it. The first step costs 500, which leaves 1000 for the second.
    while (Buy<UpgradeHealthBtn>()) {
    }
    EXPECT_EQ(Upgrades().MaxHealth, 3);
    EXPECT_EQ(Coins().Coins, 2100);
    while (Buy<UpgradeEnegyBtn>()) {
    }
    EXPECT_EQ(Upgrades().MaxEnegy, 6);
    EXPECT_EQ(Coins().Coins, 0);
    EXPECT_EQ(store.GetInt(StoreKey::crystal_cnt), 0);
    EXPECT_EQ(store.GetInt(StoreKey::max_health), 3);
    EXPECT_EQ(store.GetInt(StoreKey::max_enegy), 6);
    // At the top the buttons rest and their prices hide.
    for (ShopButton* b : {static_cast<ShopButton*>(&Altar<UpgradeHealthBtn>()),
                          static_cast<ShopButton*>(&Altar<UpgradeEnegyBtn>())}) {
        EXPECT_FALSE(b->GetComponent<Button>()->interactable);
        EXPECT_FALSE(b->price.Get()->gameObject().activeSelf());
    }
}

TEST_F(AltarTest, FourHundredNinetyNineGemsSayNotEnoughFiveHundredAsk) {
    // One gem below the first price of 500, so the press must lead to the message and not to the
    // confirmation. Neither the balance nor the level may move.
    Give(499);
    ButtonOf<UpgradeHealthBtn>().Press();
    ASSERT_TRUE(Ui().cancelShow.Get()->IsShown());
    EXPECT_FALSE(Ui().alertShow.Get()->IsShown());
    EXPECT_EQ(TextOf(Ui().cancelShow.Get()->head), "Raise Health Limit");
    EXPECT_EQ(TextOf(Ui().cancelShow.Get()->msg), "You do not have enough gem");
    Ui().cancelShow.Get()->Close();
    EXPECT_EQ(Coins().Coins, 499);
    EXPECT_EQ(Upgrades().MaxHealth, 1);

    Give(500);
    ButtonOf<UpgradeHealthBtn>().Press();
    ASSERT_TRUE(Ui().alertShow.Get()->IsShown());
    EXPECT_EQ(TextOf(Ui().alertShow.Get()->msg), "Are you going to consume 500 gem?");
}

TEST_F(AltarTest, TheConfirmedStepChecksThePriceAgain) {
    Give(500);
    ButtonOf<UpgradeHealthBtn>().Press();
    Coins().RemoveCoins(1);  // spent elsewhere while the dialog was open
    // The dialog was opened with 500 in hand but 499 remain now, so confirming must neither take
    // gems nor raise the level.
    Ui().alertShow.Get()->Confirm();
    EXPECT_EQ(Coins().Coins, 499);
    EXPECT_EQ(Upgrades().MaxHealth, 1);
}

TEST_F(AltarTest, TheDashAndTheShieldAreBoughtOnce) {
    Give(1000);
    ASSERT_TRUE(Buy<UpgradeDashBtn>());
    ASSERT_TRUE(Buy<UpgradeShieldBtn>());
    EXPECT_TRUE(Upgrades().dash);
    EXPECT_TRUE(Upgrades().shield);
    // The two purchases cost 400 together.
    EXPECT_EQ(Coins().Coins, 600);
    EXPECT_FALSE(ButtonOf<UpgradeDashBtn>().interactable);
    EXPECT_FALSE(Buy<UpgradeDashBtn>()) << "a resting button asks nothing";
    EXPECT_EQ(Coins().Coins, 600);
    EXPECT_EQ(store.GetInt(StoreKey::dash_enable), 1);
}

TEST_F(AltarTest, DiceAndModesUnlockThroughTheirPurchases) {
    Give(200);
    ASSERT_TRUE(Buy<UpgradeTimeDiceButton>());
    EXPECT_TRUE(UserSettingManager::Instance().diceEnable);
    EXPECT_FALSE(Altar<UpgradeTimeDiceButton>().price.Get()->gameObject().activeSelf());
    ConsumeCoinController& shop = ConsumeCoinController::Instance();
    // The two modes are asked for on the controller itself, because pressing a locked mode button
    // only tells how the mode is earned, as the next test shows. Member pointers let one loop run
    // both.
    for (void (ConsumeCoinController::*ask)() : {&ConsumeCoinController::GetZen, &ConsumeCoinController::GetGalaxy}) {
        (shop.*ask)();
        Ui().alertShow.Get()->Close();
        Ui().alertShow.Get()->Confirm();
    }
    EXPECT_TRUE(UserSettingManager::Instance().zenEnable);
    EXPECT_TRUE(UserSettingManager::Instance().galaxyModeEnable);
    // The dice and both modes together used up exactly the 200 given.
    EXPECT_EQ(Coins().Coins, 0);
    // The buttons look at the settings as frames run, so one is needed before the button's state
    // is read.
    Tick();
    EXPECT_FALSE(ButtonOf<UpgradeZenModeButton>().interactable);
}

TEST_F(AltarTest, ALockedModeButtonTellsHowItIsEarned) {
    ButtonOf<UpgradeZenModeButton>().Press();
    ASSERT_TRUE(Ui().cancelShow.Get()->IsShown());
    // The expected text is built from the game's own description, so rewording it does not break
    // the test. The 1 is the number of injuries asked for.
    EXPECT_EQ(TextOf(Ui().cancelShow.Get()->msg), LangManager::GetDesc(DescContent::injuredCnt_40005) + " × 1");
    // One injury earns Flow without buying it.
    RecordManager::Instance().injured = 1;
    Tick();
    EXPECT_FALSE(Altar<UpgradeZenModeButton>().lockIcon.Get()->activeSelf());
}

TEST_F(AltarTest, ABlessingIsPaidOnTheNextFrameAndItsDigitsFeedTheEmitters) {
    RecordManager::Instance().bless_cnt = 1233;
    Give(1000);
    ASSERT_TRUE(Buy<BlessingShowBtn>());
    EXPECT_EQ(Coins().Coins, 0);
    EXPECT_EQ(RecordManager::Instance().bless_cnt, 1234);
    BlessPartiControl& display = Altar<BlessPartiControl>();
    // The count goes from 1233 to 1234, and its decimal digits are dealt out from the units up: 4,
    // 3, 2, 1. The thousands digit then sets the particle limit of the red emitter.
    EXPECT_EQ(display.greanNum, 4);
    EXPECT_EQ(display.yelloNum, 3);
    EXPECT_EQ(display.blueNum, 2);
    EXPECT_EQ(display.redNum, 1);
    EXPECT_EQ(display.red.Get()->maxParticles, 1);
    // Too few gems by then: nothing.
    ConsumeCoinController::CostBless();
    EXPECT_EQ(RecordManager::Instance().bless_cnt, 1234);
}

TEST_F(AltarTest, StoredFlagsReadOneAsTrueAndAnythingElseAsFalse) {
    // The values are written behind the provider's back, so it has to read the store again. A 2
    // must come out as false, which a plain test for non-zero would get wrong.
    store.SetInt(StoreKey::shield_enable, 2);
    store.SetInt(StoreKey::dash_enable, 1);
    Upgrades().ReadAndPrepareData();
    EXPECT_FALSE(Upgrades().shield);
    EXPECT_TRUE(Upgrades().dash);
}

TEST_F(AltarTest, TheNextJourneyFliesWithTheBoughtLimits) {
    Give(1500 + 100);
    // The loop stops at the health limit and leaves 100 gems, just enough for the first energy
    // step.
    while (Buy<UpgradeHealthBtn>()) {
    }
    ASSERT_TRUE(Buy<UpgradeEnegyBtn>());
    // The shop has to be left for the main screen before a journey can start from there.
    ShopUi().ReturnToMainFromMainShop();
    PlayJourney();
    auto* health = engine.Find("Player")->GetComponentInChildren<PlayerSpriteHealthManager>(true);
    EXPECT_EQ(health->GetMaxHealth(), 3);
    EXPECT_EQ(health->GetHealth(), 3);
}

TEST(HasCoinShowFormat, ShortNumbers) {
    // One decimal is kept and a zero decimal is dropped, so 2000 gives 2K. The unit is picked
    // before rounding: 999999 is still below a million, stays in thousands, and 999.999 rounds up
    // to 1000K. The halfway cases 1050 and 1150 are expected to go down, to 1K and 1.1K.
    const std::pair<int, const char*> cases[] = {{999, "999"},   {1000, "1K"},    {1050, "1K"},
                                                 {1150, "1.1K"}, {1500, "1.5K"},  {2000, "2K"},
                                                 {10000, "10K"}, {999999, "1000K"}, {1000000, "1M"},
                                                 {2500000, "2.5M"}};
    for (const auto& [n, shown] : cases) EXPECT_EQ(HasCoinShow::ShortFormat(n), shown) << n;
}

}  // namespace
}  // namespace qv::test
