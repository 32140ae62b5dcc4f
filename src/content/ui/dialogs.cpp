/*
 * Builds the four modal dialogs and hands them to the UI manager. Dialog makes the common frame of
 * veil, card, heading and message, with the dialog's component on the veil; DialogButton then adds
 * buttons to the card, whose clicks call back into that component. The heading and message start
 * without a text key, to be filled when a dialog is used. BuildDialogs ends by storing the veils
 * in the manager and switching them off.
 */
#include "content/ui/panel_parts.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/wait_inter_controller.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/shop_txt_shows.hpp"
#include "game/ui/ui_dialogs.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using namespace ui_kit;
using D = DescContent;

constexpr glm::vec4 kVeil{0.02f, 0.03f, 0.08f, 0.55f};
constexpr float kW = 860, kH = 620;

// A dialog over a veil that keeps touches off the panels below; D is its component.
template <class T>
T* Dialog(Engine& engine, const char* name, Transform* root) {
    // The veil fills the root and is the dialog's outermost object, so activating or deactivating
    // it takes the card along.
    GameObject* veil = Fill(engine, name, root);
    Plate(*veil, kVeil, 0);
    T* dialog = veil->AddComponent<T>();
    GameObject* card = Box(engine, "Card", &veil->transform(), {0.5f, 0.5f}, {0, 0}, {kW, kH});
    Plate(*card, {0.10f, 0.15f, 0.31f, 0.97f}, 48);
    GameObject* head = Box(engine, "Head", &card->transform(), {0.5f, 1}, {0, -36}, {kW - 80, 100});
    dialog->head = Label(engine, "Text", &head->transform(), 0, 54, kGold);
    GameObject* msg = Box(engine, "Msg", &card->transform(), {0.5f, 1}, {0, -150}, {kW - 100, 260});
    dialog->msg = Label(engine, "Text", &msg->transform(), 0, 40, kTextLight);
    return dialog;
}

// This relies on the card being the veil's first child: Dialog creates it before anything else,
// and a child put ahead of it would receive the buttons instead.
Transform* CardOf(Component* dialog) { return dialog->gameObject().transform().GetChild(0); }

// Buttons are 340 wide, so a pair at x = -190 and 190 leaves 40 units between them and reaches 360
// of the card's half width of 430.
Button* DialogButton(Engine& engine, Component* dialog, const char* name, float x, glm::vec4 color, int key,
                     std::function<void()> click, glm::vec4 textColor = kTextLight) {
    return MakeButton(engine, name, CardOf(dialog), {0.5f, 0}, {x, 40}, {340, 116}, color, key, std::move(click), {},
                      40, textColor);
}

}  // namespace

// The click handlers keep raw pointers to the dialog component. It sits on an ancestor of the
// button, so it stays there as long as the button hangs in its dialog.
void BuildDialogs(Engine& engine, Transform* root, UIManager& ui) {
    auto* alert = Dialog<AlertShow>(engine, "AlertShowUI", root);
    DialogButton(engine, alert, "Cancel", -190, kButtonQuiet, D::Cancel_600011, [alert] {
        UIManager::ButtonSound();
        alert->Close();
    });
    DialogButton(engine, alert, "Confirm", 190, kGold, D::Confirm_600010, [alert] {
        UIManager::ButtonSound();
        // Closing comes before confirming, so if the confirmed action opens this dialog again, the
        // close does not undo it.
        alert->Close();
        alert->Confirm();
    }, kInk);

    auto* message = Dialog<CancelShow>(engine, "CancelShowUI", root);
    DialogButton(engine, message, "OK", 0, kGold, D::OK_600016, [message] {
        UIManager::ButtonSound();
        message->Close();
        message->Confirm();
    }, kInk);

    // The offers: the video on the left, the gems (with their price) on the right.
    auto* offer = Dialog<GemOrAdsShow>(engine, "GemOrAdsShowUI", root);
    // A touch beside the offer's card sends rings out while the player makes up their mind.
    offer->gameObject().AddComponent<WaitInterController>();
    // Cancel stands in the middle, where it would overlap both offers at the usual height of 40.
    // Lifting it to 170 clears their 116 units of height by 14.
    DialogButton(engine, offer, "Cancel", 0, kButtonQuiet, D::Cancel_600011, [offer] { offer->DoCancel(); })
        ->GetComponent<RectTransform>()
        ->SetAnchoredPosition({0, 170});
    offer->adsButton =
        &DialogButton(engine, offer, "Ads", -190, kButton, D::_700004_Watch, [offer] { offer->DoAds(); })->gameObject();
    // The button has no text key of its own; the Price label added below, with its GemNeed, is its
    // caption.
    Button* gems = DialogButton(engine, offer, "Gem", 190, kGold, 0, [offer] { offer->DoGem(); });
    Text* price = Label(engine, "Price", &gems->transform(), 0, 40, kInk);
    offer->gemNeed = price->gameObject().AddComponent<GemNeed>();
    offer->gemButton = &gems->gameObject();

    auto* gemOnly = Dialog<GemNoAdsShow>(engine, "GemNoAdsShowUI", root);
    DialogButton(engine, gemOnly, "Cancel", -190, kButtonQuiet, D::Cancel_600011, [gemOnly] { gemOnly->DoCancel(); });
    Button* pay = DialogButton(engine, gemOnly, "Gem", 190, kGold, 0, [gemOnly] { gemOnly->DoGem(); });
    gemOnly->gemNeed = Label(engine, "Price", &pay->transform(), 0, 40, kInk)->gameObject().AddComponent<GemNeed>();
    gemOnly->gemButton = &pay->gameObject();

    // The manager receives the veil objects, not the components, so it can show or hide a whole
    // dialog.
    ui.AlertShowUI = &alert->gameObject();
    ui.CancelShowUI = &message->gameObject();
    ui.GemOrAdsShowUI = &offer->gameObject();
    ui.GemNoAdsShowUI = &gemOnly->gameObject();
    // The dialogs are of different types, so the list names Component* as their common base. They
    // are switched off only after they are fully built.
    for (Component* d : std::initializer_list<Component*>{alert, message, offer, gemOnly}) d->gameObject().SetActive(false);
}

}  // namespace qv
