#pragma once
#include <deque>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Image;
class Text;

// The message board: texts queued by the tutorial, the galaxies and the riddles, shown one at a
// time, each fading in over 3 s, staying about 8 s and fading out over 2 s.
class TextShowController : public MonoSingletion<TextShowController> {
public:
    static constexpr float kFadeIn = 3, kFadeOut = 2, kHold = 4;

    std::deque<std::string> _queue;
    Ref<Text> _text_board;
    Ref<Image> _backing;  // an optional plate behind the text that fades with it
    float backingAlpha = 0.55f;
    bool _show_or_fade_state = false;  // true fading in or shown, false fading out
    float _state_start_time = 0;

    // Queues txt unless it is on the board now or already waiting.
    void QueueToShow(const std::string& txt);
    // Puts txt on the board and starts its fade-in.
    void Show(const std::string& txt);
    // An empty, invisible board with nothing waiting.
    void Clean();
    void ChangeState(bool showOrFade);
    void ChangeAlpha(float a);
    const std::string& shownText() const;

    void OnEnable() override { Clean(); }
    void OnDestroy() override { Clean(); }
    void Update() override;

protected:
    void AwakeInit() override;

private:
    // Scheduled switches to fading out carry the generation they were made in; Clean() starts a
    // new one, so every switch still waiting is void.
    int generation_ = 0;
};

// The tutorial lines of each mode, put on the message board at the scene's start.
class TutorialShow : public SceneSingleton<TutorialShow> {
public:
    void ShowVoyage();
    void ShowZen();
    void ShowGalaxy();
    void ShowGuard();

private:
    void ShowKeys(int a, int b, int c);
};

}  // namespace qv
