/*
 * Passes each music and sound request to the manager that plays it, looked up by type at the time
 * of the call. Music, pause or game-over music, ambience, interface sounds and volumes have
 * separate managers, so a pause or a change of state has to address several of them, and one that
 * is absent does not hold up the rest.
 */
#include "game/sky/sky_sound.hpp"

#include "engine/core/engine.hpp"
#include "game/sky/ambient_sound_manager.hpp"
#include "game/sky/audio_mixer_manager.hpp"
#include "game/sky/music_manager.hpp"
#include "game/sky/ui_sound_manager.hpp"

namespace qv {

namespace {

// Nothing is cached: each call searches again, and without an engine the result is null.
template <class T>
T* Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<T>(true) : nullptr;
}

bool IsPlayState(GameState s) {
    return s == GameState::Playing || s == GameState::Zen || s == GameState::Galaxy || s == GameState::Guard ||
           s == GameState::Story;
}

}  // namespace

void SkySound::PlayMenu() {
    if (auto* m = Find<MusicManager>()) m->PlayEntryMusic();
}
void SkySound::PlayMain() {
    if (auto* m = Find<MusicManager>()) m->PlayMainMusic();
}
void SkySound::PlayFlow() {
    if (auto* m = Find<MusicManager>()) m->PlayZenMusic();
}
void SkySound::PlayGuard() {
    if (auto* m = Find<MusicManager>()) m->PlayGuardMusic();
}
void SkySound::PlayLogo() {
    if (auto* m = Find<MusicManager>()) m->PlayLogo();
}

void SkySound::FollowGameState(GameState state) {
    // The running music stops on every change of state, so the new state's track has to be started
    // after this call. States that are neither play states nor GameOver leave the pause or
    // game-over music as it is.
    if (auto* m = Find<MusicManager>()) m->Stop();
    auto* over = Find<PauseOrOverMusicManager>();
    if (!over) return;
    if (IsPlayState(state)) over->Stop();
    else if (state == GameState::GameOver) over->PlayGameOver();
}

void SkySound::Pause(bool paused) {
    if (auto* over = Find<PauseOrOverMusicManager>()) {
        if (paused) over->PlayPause();
        else over->Stop();
    }
    if (auto* m = Find<MusicManager>()) m->Pause(paused);
    if (auto* amb = Find<AmbSoundManager>()) amb->Pause(paused);
}

// Unlike Pause(false), this leaves the pause or game-over music alone.
void SkySound::ResumeRound() {
    if (auto* m = Find<MusicManager>()) m->Pause(false);
    if (auto* amb = Find<AmbSoundManager>()) amb->Pause(false);
}

void SkySound::StopAmbience() {
    if (auto* amb = Find<AmbSoundManager>()) amb->Stop();
}

void SkySound::ApplyVolumes() {
    if (auto* mixer = Find<AudioMixerManager>()) mixer->ApplyStoredVolumes();
}

void SkySound::ButtonSound() {
    if (auto* ui = Find<UISoundManager>()) ui->ButtonSound();
}
void SkySound::PhotoSound() {
    if (auto* ui = Find<UISoundManager>()) ui->PhotoSound();
}

}  // namespace qv
