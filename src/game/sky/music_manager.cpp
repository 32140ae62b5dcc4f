/*
 * Plays music through two managers, one for the tracks and the logo, the other for the game-over
 * and pause music. Delayed starts run on real time and are held by handles, so a newer request can
 * cancel one still waiting. Before a track starts, MusicManager silences the other manager; after
 * a pause, its Update raises the volume step by step.
 */
#include "game/sky/music_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv {

namespace {
PauseOrOverMusicManager* OverMusic() { return Engine::Current().FindObjectOfType<PauseOrOverMusicManager>(true); }
}  // namespace

// ---- the game-over and pause music

void PauseOrOverMusicManager::PlayGameOver() {
    pending_.Stop();
    pending_ = gameObject().engine().scheduler().After(
        kLatency, [self = Ref<PauseOrOverMusicManager>(this)] {
            if (PauseOrOverMusicManager* m = self.Get()) m->PlayNow(m->musicOver);
        },
        TimeKind::Real, ObjectRef(&gameObject()));
}

void PauseOrOverMusicManager::PlayPause() {
    // Without this a game-over music still waiting would cut in on the pause music up to half a
    // second later.
    pending_.Stop();
    PlayNow(musicPause);
}

void PauseOrOverMusicManager::Stop() {
    pending_.Stop();
    if (AudioSource* source = audioSource.Get()) source->Stop();
}

void PauseOrOverMusicManager::PlayNow(const ClipSource& clip) {
    AudioSource* source = audioSource.Get();
    // With no source or no clip, whatever plays now is left alone.
    if (!source || !clip) return;
    source->clip = clip();
    source->Play();
}

// ---- the music

double MusicManager::RealNow() const { return gameObject().engine().time().unscaledTime; }

void MusicManager::PlayOneOf(const std::vector<ClipSource>& list) {
    if (list.empty()) return;
    // The index has to stay below the list's size, so this relies on Range leaving out its upper
    // bound.
    LatencyPlay(list[size_t(RndUtil::Range(0, int(list.size())))]);
}

void MusicManager::LatencyPlay(ClipSource clip) {
    // The game-over music ends at the request, while the current track plays on until the new clip
    // starts.
    if (PauseOrOverMusicManager* over = OverMusic()) over->Stop();
    // A later request replaces one still waiting: only the newest is heard.
    pending_.Stop();
    pending_ = gameObject().engine().scheduler().After(
        kLatency, [self = Ref<MusicManager>(this), clip = std::move(clip)] {
            if (MusicManager* m = self.Get(); m && clip) m->Play(clip());
        },
        TimeKind::Real, ObjectRef(&gameObject()));
}

void MusicManager::Play(const AudioClipPtr& clip) {
    // Needed again although LatencyPlay has done it: the other manager may have started something
    // during the wait.
    if (PauseOrOverMusicManager* over = OverMusic()) over->Stop();
    AudioSource* source = audioSource.Get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void MusicManager::PlayLogo() {
    // The logo has a handle of its own, so asking for a track does not cancel it, nor the other
    // way round.
    logo_.Stop();
    logo_ = gameObject().engine().scheduler().After(
        kLatency, [self = Ref<MusicManager>(this)] {
            MusicManager* m = self.Get();
            AudioSource* source = m ? m->audioSource.Get() : nullptr;
            if (source && m->musicLogo) source->PlayOneShot(m->musicLogo());
        },
        TimeKind::Real, ObjectRef(&gameObject()));
}

void MusicManager::Pause(bool pause) {
    AudioSource* source = audioSource.Get();
    if (!source) return;
    if (pause) {
        source->Pause();
        return;
    }
    // Silenced before UnPause, so no sound comes out at the old volume. With the default half
    // second, the volume is 0.5 after a quarter of a second.
    source->volume = 0;
    resume_.Start(RealNow(), _GradualChangeVolumeTime, 1);
    source->UnPause();
}

void MusicManager::Stop() {
    if (AudioSource* source = audioSource.Get()) source->Stop();
}

void MusicManager::SetVolumn(float v) {
    UserSettingManager& settings = UserSettingManager::Instance();
    // Only the setting is written and saved here; the source's volume is not touched.
    settings.musicVolume = v;
    settings.SaveData();
}

void MusicManager::Update() {
    // Outside a ramp the volume is left as it is. The ramp ends itself inside At, which still
    // returns the full target on that last call.
    if (!resume_.running()) return;
    const float volume = resume_.At(RealNow());
    if (AudioSource* source = audioSource.Get()) source->volume = volume;
}

}  // namespace qv
