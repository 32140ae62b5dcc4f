#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace qv {

// Base of every keyed text display: it re-reads its text every few frames, so a change of
// language (or of any shown value) reaches the screen without any message.
// The pace is the global frame counter GameUtil::frameCnt: interval 3 refreshes when the counter
// is a multiple of 3, -1 every frame, 0 only when the counter is 0. Enabling a display puts the
// counter back to 0 and refreshes at once, so all displays refresh together right after.
class BaseTxtUpdateShow : public Component {
public:
    int interval = 3;
    Ref<Text> text;     // the text widget on this object, found when needed
    int lastLang = -1;  // the language of the last refresh that found its text

    void OnEnable() override;
    void Update() override;

    // Sets the widget from GetStr() when they differ, then runs ProUpdate(). A missing language
    // key leaves the text as it is (the next refresh tries again). True when the text changed.
    bool Refresh();
    // Whether the frame counter f lets a display of this interval refresh.
    static bool IsRefreshFrame(int interval, int f);

protected:
    virtual std::string GetStr() = 0;
    virtual void ProUpdate() {}
};

}  // namespace qv
