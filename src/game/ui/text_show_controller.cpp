#include "game/ui/text_show_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/galaxy_message_board.hpp"
#include "game/frame/game_manager.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/lang_manager.hpp"

namespace qv {

namespace {
constexpr float kNear = 0.001f;
constexpr size_t kMessageRoom = 1024;
float Now() { return float(Time::Get().time); }
}  // namespace

void TextShowController::AwakeInit() {
    if (!_text_board) _text_board = GetComponent<Text>();
    // Room for the longest message shown, so that showing one in play needs no memory.
    if (Text* t = _text_board.Get()) t->text.reserve(kMessageRoom);
    // The galaxies, below the interface, reach the board through this.
    GalaxyMessages::show = ShowGalaxyMessage;
}

const std::string& TextShowController::shownText() const {
    static const std::string none;
    const Text* t = _text_board.Get();
    return t ? t->text : none;
}

void TextShowController::QueueToShow(const std::string& txt) {
    if (txt == shownText()) return;
    if (std::find(_queue.begin(), _queue.end(), txt) != _queue.end()) return;
    _queue.push_back(txt);
}

void TextShowController::Show(const std::string& txt) {
    if (Text* t = _text_board.Get()) t->text = txt;
    ChangeAlpha(0);
    ChangeState(true);
}

void TextShowController::Clean() {
    _queue.clear();
    ++generation_;
    if (Text* t = _text_board.Get()) t->text.clear();
    ChangeAlpha(0);
    ChangeState(false);
}

void TextShowController::ChangeState(bool showOrFade) {
    _show_or_fade_state = showOrFade;
    _state_start_time = Now();
}

void TextShowController::ChangeAlpha(float a) {
    // Under the game-over and pause panels the board keeps its place in the queue but shows
    // nothing, so it never muddies the panel over it.
    const GameManager* game = GameManager::instance();
    if ((game && game->IsGameOver()) || Time::Get().timeScale <= 0) a = 0;
    Text* t = _text_board.Get();
    if (t) t->SetAlpha(a);
    // An empty board shows no plate.
    if (Image* plate = _backing.Get()) plate->SetAlpha(t && !t->text.empty() ? a * backingAlpha : 0);
}

void TextShowController::Update() {
    const float e = Now() - _state_start_time;
    if (_show_or_fade_state) {
        const float a = std::clamp(e / kFadeIn, 0.0f, 1.0f);
        ChangeAlpha(a);
        if (std::fabs(a - 1) < kNear) {
            // Every fully visible frame (re)schedules the fade-out, so the text holds a while.
            Engine::Current().scheduler().After(
                kHold,
                [this, generation = generation_] {
                    if (generation == generation_) ChangeState(false);
                },
                TimeKind::Scaled, ObjectRef(&gameObject()));
        }
        return;
    }
    const float a = 1 - std::clamp(e / kFadeOut, 0.0f, 1.0f);
    ChangeAlpha(a);
    if (std::fabs(a) < kNear && !_queue.empty()) {
        std::string next = std::move(_queue.front());
        _queue.pop_front();
        Show(next);
    }
}

void TutorialShow::ShowKeys(int a, int b, int c) {
    TextShowController* board = Engine::Current().FindObjectOfType<TextShowController>(true);
    if (!board) return;
    board->Clean();
    for (int key : {a, b, c}) board->QueueToShow(LangManager::GetDesc(key));
}

void TutorialShow::ShowVoyage() {
    ShowKeys(DescContent::_900001_toNorth, DescContent::_900002_avoid, DescContent::_900006_togo);
}
void TutorialShow::ShowZen() { ShowKeys(DescContent::_900001_toNorth, DescContent::_900004_flow, DescContent::_900003_enjoy); }
void TutorialShow::ShowGalaxy() {
    ShowKeys(DescContent::t900007_galaxy1, DescContent::t900008_galaxy2, DescContent::t900009_galaxy3);
}
void TutorialShow::ShowGuard() { ShowGalaxy(); }

}  // namespace qv
