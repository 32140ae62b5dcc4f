#pragma once
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"
#include "game/sky/resume_ramp.hpp"

namespace qv {

class AudioSource;

// Where a piece of music comes from: content composes each the first time it is asked for.
using ClipSource = std::function<AudioClipPtr()>;

// The game-over music, and the soft music under the pause panel.
class PauseOrOverMusicManager : public MonoSingletion<PauseOrOverMusicManager> {
public:
    static constexpr double kLatency = 0.5;  // seconds before the game-over music starts

    Ref<AudioSource> audioSource;
    ClipSource musicOver;
    ClipSource musicPause;

    void PlayGameOver();
    void PlayPause();
    // Stops what plays, and a game-over music still waiting to start.
    void Stop();

private:
    void PlayNow(const ClipSource& clip);
    RoutineHandle pending_;
};

// The music: one track at a time, chosen by mode. Every request plays half a second after it is
// made and replaces whatever plays then; a resume brings the volume back over half a second.
// Its timing is on real time: the time scale crawls back up after a pause.
class MusicManager : public MonoSingletion<MusicManager> {
public:
    static constexpr double kLatency = 0.5;

    Ref<AudioSource> audioSource;
    std::vector<ClipSource> musicEntry;  // the menu
    std::vector<ClipSource> musicMain;   // Journey
    std::vector<ClipSource> musicZen;    // Flow, Galaxy and Guard
    ClipSource musicLogo;
    float _GradualChangeVolumeTime = 0.5f;

    void PlayEntryMusic() { PlayOneOf(musicEntry); }
    void PlayMainMusic() { PlayOneOf(musicMain); }
    void PlayZenMusic() { PlayOneOf(musicZen); }
    void PlayGuardMusic() { PlayOneOf(musicZen); }
    // Stops the game-over music at once and plays the clip 0.5 s later.
    void LatencyPlay(ClipSource clip);
    // Stops the game-over music and plays the clip from its start.
    void Play(const AudioClipPtr& clip);
    // The logo, 0.5 s from now, once over whatever plays.
    void PlayLogo();
    // Pauses; or resumes from silence, ramping up.
    void Pause(bool pause);
    void Stop();
    // Stored as the music volume.
    static void SetVolumn(float v);

    void Update() override;

private:
    void PlayOneOf(const std::vector<ClipSource>& list);
    double RealNow() const;

    RoutineHandle pending_;
    RoutineHandle logo_;
    ResumeRamp resume_;
};

}  // namespace qv
