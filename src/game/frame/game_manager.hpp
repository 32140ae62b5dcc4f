#pragma once
#include <functional>

#include "engine/core/signal.hpp"
#include "game/frame/game_state.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

struct ModeRow;

// The central manager: the game state with its listeners, and the scene switches of the modes.
// The newest one wins: a later one replaces the registered one (and takes over its state).
class GameManager : public MonoSingletion<GameManager> {
public:
    using Listener = std::function<void(GameState)>;

    // The registered manager, or null.
    static GameManager* instance();

    // Listeners hear every real change, in the order they were added, until their subscription
    // ends. Safe from any thread.
    [[nodiscard]] static Subscription AddGameStateChanged(Listener listener);

    GameState gameState() const { return gameState_; }
    // Stores and announces the state; the same value again does nothing.
    void SetGameState(GameState state);

    bool IsMainEntry() const { return gameState_ == GameState::Entry; }
    bool IsPlaying() const { return gameState_ == GameState::Playing; }
    bool IsGameOver() const { return gameState_ == GameState::GameOver; }
    bool IsZen() const { return gameState_ == GameState::Zen; }
    bool IsStory() const { return gameState_ == GameState::Story; }
    bool IsGalaxy() const { return gameState_ == GameState::Galaxy; }
    bool IsGuardMode() const { return gameState_ == GameState::Guard; }
    // A round of some mode is under way: neither the menu nor a game over.
    bool IsInPlay() const {
        return IsPlaying() || IsZen() || IsStory() || IsGalaxy() || IsGuardMode() || gameState_ == GameState::Fresh;
    }
    // Enemy waves run only while playing Journey or Guard.
    bool IsSpawn() const { return IsPlaying() || IsGuardMode(); }
    // Whether a riddle of the current galaxy is near the bird; false without a galaxy world.
    bool NearRiddle() const;
    // Written by the galaxy's riddle manager's near check.
    static inline bool nearRiddle = false;

    void GameOver() { SetGameState(GameState::GameOver); }
    void Play() { SetGameState(GameState::Playing); }

    // The scene of that mode's row, as the menu's play button starts it.
    void StartMode(const ModeRow& mode);
    void StartGamePlay();
    void StartZen();
    void StartGalaxy();
    void StartGuard();
    void StartStory1();
    void ToMain();
    // Cleans the Flow world generator, when the scene has one, before leaving it.
    void ClearScene();

    void Update() override;
    void OnDestroy() override;

protected:
    void AwakeInit() override;

private:
    void LeaveTo(int buildIndex);

    GameState gameState_ = GameState::Playing;
};

}  // namespace qv
