#pragma once
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class GemNeed;
class Text;

// The common part of the four dialogs: a head and a message text on an object that shows and
// hides as a whole. Closing is left to the dialog's buttons.
class DialogShow : public Component {
public:
    Ref<Text> head;
    Ref<Text> msg;

    void Fill(const std::string& title, const std::string& message);
    void Show();
    void Close();
    bool IsShown() const;
};

// Asks before an action: Confirm() runs the proceed callback.
class AlertShow : public DialogShow {
public:
    using Proceed = std::function<void()>;
    Proceed proceed;

    void Confirm();
};

// Informs: Confirm() runs the proceed callback only when one is set.
class CancelShow : public DialogShow {
public:
    AlertShow::Proceed proceed;

    void Confirm();
};

// Offers a reward for a video advertisement or for gemCnt gems. A missing choice hides its button.
class GemOrAdsShow : public DialogShow {
public:
    using Proceed = std::function<void()>;
    Proceed adsProceed;
    Proceed gemProceed;
    int gemCnt = 0;
    Ref<GemNeed> gemNeed;  // the price display
    ObjectRef adsButton;
    ObjectRef gemButton;

    void Set(Proceed ads, Proceed gem, int gems);
    // The video: runs the ads choice and closes.
    void DoAds();
    // Pays gemCnt gems and runs the gem choice, then closes; without the gems nothing happens and
    // the dialog stays open.
    void DoGem();
    void DoCancel();
    // The pay button is usable exactly while the account holds the price.
    void Update() override;
};

// The same offer for gems only.
class GemNoAdsShow : public GemOrAdsShow {};

}  // namespace qv
