/*
 * Fills two panel pages with offer buttons, the video page also with captions above them. Each
 * button comes from one shared helper, gets its behaviour component on its own object, and passes
 * its click to that component's OnPress. Three of the four buttons are also stored in
 * ButtonManager; the more-gems button is not.
 */
#include "content/ui/offer_panels.hpp"

#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/common_lang_txt_show.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/shop_txt_shows.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using namespace ui_kit;
using D = DescContent;

// Narrow enough for the pause panel's pages as well as the shop's.
constexpr glm::vec2 kOfferSize{600, 104};

// One offer button in a page's column; the rewarded videos' manager binds its click.
template <class Sound>
Button* OfferButton(Engine& engine, const char* name, Transform* page, int key, glm::vec4 color, Sound sound) {
    // The row carries the size for the page's layout and the button sits centred inside it, so
    // callers reach the row as the button's parent.
    GameObject* row = CreateUiObject(engine, name, page);
    row->GetComponent<RectTransform>()->sizeDelta = kOfferSize;
    return MakeButton(engine, "Button", &row->transform(), {0.5f, 0.5f}, {0, 0}, kOfferSize, color, key, sound, {}, 38);
}

// Returns the text rather than the row, because callers add their display component to the very
// object that holds the Text.
Text* Caption(Engine& engine, Transform* page, float height) {
    GameObject* row = CreateUiObject(engine, "Desc", page);
    row->GetComponent<RectTransform>()->sizeDelta = {kOfferSize.x, height};
    Text* text = Label(engine, "Text", &row->transform(), 0, 32, kTextDim);
    return text;
}

}  // namespace

void BuildVideoRewardsPage(Engine& engine, Transform* page, ButtonManager& buttons) {
    Column(page->gameObject(), 16);
    Caption(engine, page, 120)->gameObject().AddComponent<AdsDescShow>();
    Button* more = OfferButton(engine, "MoreAdsBtn", page, D::GainGem_700001, kGold, [] {});
    auto* moreAds = more->gameObject().AddComponent<MoreAdsBtn>();
    moreAds->_button = more;
    moreAds->_image = more->GetComponent<Image>();
    more->onClick.AddListener([moreAds] { moreAds->OnPress(); });
    // The button's parent is the row made in OfferButton, so the controller sits on the column's
    // slot and not on the button within it.
    more->gameObject().transform().parent()->gameObject().AddComponent<NoAdsHideController>();

    Caption(engine, page, 120)->gameObject().AddComponent<CommonLangTxtShow>()->descInx = D::WatchAdsHighGemRation_desc_300054;
    Button* ball = OfferButton(engine, "HighGemRateBtn", page, 0, kButton, [] {});
    auto* crystal = ball->gameObject().AddComponent<HighGemRateBtn>();
    crystal->_button = ball;
    crystal->_image = ball->GetComponent<Image>();
    GameObject* glow = Fill(engine, "Glow", &ball->transform(), -8);
    Plate(*glow, {1, 0.85f, 0.4f, 0.35f}, 56)->raycastTarget = false;
    // MakeButton has already added the label, so the glow is moved to first among the children;
    // left last, it would be drawn over the words.
    glow->transform().SetSiblingIndex(0);
    glow->SetActive(false);
    crystal->_Glow = glow;
    if (Text* label = ball->gameObject().GetComponentInChildren<Text>()) label->gameObject().AddComponent<CrystalBallBtnUI>();
    ball->onClick.AddListener([crystal] { crystal->OnPress(); });
    ball->gameObject().transform().parent()->gameObject().AddComponent<NoAdsHideController>();
    buttons.GemCrystalBallBtn = ball;
}

// Unlike the video page, no column is set up here: the rows get a size but no position, so the
// page passed in must already arrange its children.
void BuildJourneyOffers(Engine& engine, Transform* page, ButtonManager& buttons) {
    Button* special = OfferButton(engine, "SpecialBtn", page, D::FindSpecialBtn_800022, kButton, [] {});
    auto* specialBtn = special->gameObject().AddComponent<SpecialBtn>();
    specialBtn->_button = special;
    special->onClick.AddListener([specialBtn] { specialBtn->OnPress(); });
    Button* hard = OfferButton(engine, "LevelUpBtn", page, D::DistanceLevelUpBtn_800012, kButton, [] {});
    auto* levelUp = hard->gameObject().AddComponent<LevelUpBtn>();
    levelUp->_button = hard;
    hard->onClick.AddListener([levelUp] { levelUp->OnPress(); });
    buttons._special_btn = special;
    buttons._hard_btn = hard;
}


}  // namespace qv
