/*
 * Builds a small sound scene for tests: settings, mixer, music players and ambience players under
 * one holder object, each fed with generated tones. Tests advance time with Seconds and then
 * either ask which named clip a source is playing or measure the level of the captured output. The
 * constructor installs the store, replaces the audio device and builds the scene, in that order.
 * The destructor clears the global pointers that would otherwise outlive the fixture.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/memory_store.hpp"
#include "game/frame/store_manager.hpp"
#include "game/sky/ambient_sound_manager.hpp"
#include "game/sky/audio_mixer_manager.hpp"
#include "game/sky/music_manager.hpp"
#include "game/profile/user_setting_manager.hpp"

namespace qv::test {

// The sound players with plain tones for clips (each its own pitch and name), the mixer's output
// captured, and the store in memory.
class SoundTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    SoundTest() {
        Log::SetQuiet(true);
        // The memory store goes in before any component is created, so settings read or written
        // during the build stay inside the test.
        StoreManager::instance().UseStore(&store);
        auto device = std::make_unique<CaptureDevice>();
        // The raw pointer is taken before the device is moved into the audio system, which owns it
        // from then on. Tests read the captured samples through this pointer.
        capture = device.get();
        AudioSystem::Of(engine).SetDevice(std::move(device));
        AudioMixer& mixer = AudioSystem::Of(engine).mixer();
        // Sources, groups and clips are assigned between BeginBuild and EndBuild, so the whole
        // tree is wired up when the build ends.
        engine.BeginBuild();
        GameObject* holder = engine.CreateObject("Sound");
        settings = holder->AddComponent<UserSettingManager>();
        mixerManager = holder->AddComponent<AudioMixerManager>();

        GameObject* m = engine.CreateObject("Music", &holder->transform());
        music = m->AddComponent<MusicManager>();
        music->audioSource = Source(*m, mixer.FindGroup("MixMusic"), true);
        music->musicEntry = {Tone("entry a", 220), Tone("entry b", 247)};
        music->musicMain = {Tone("main", 330)};
        music->musicZen = {Tone("zen", 440)};
        music->musicLogo = Tone("logo", 880, 1.0);

        GameObject* o = engine.CreateObject("Over", &holder->transform());
        over = o->AddComponent<PauseOrOverMusicManager>();
        over->audioSource = Source(*o, mixer.FindGroup("MixMusic"), true);
        over->musicOver = Tone("over", 262);
        over->musicPause = Tone("pause", 294);

        GameObject* sky = engine.CreateObject("Ambience", &holder->transform());
        rain = Player<RainSound>(*sky, "rain", 523);
        wind = Player<WindSound>(*sky, "wind", 587);
        heavyWind = Player<HeavyWindSound>(*sky, "heavy wind", 659);
        // A pitch of 0 leaves the single clip unset. Thunder takes its sounds from the list
        // assigned below.
        thunder = Player<ThunderSound>(*sky, "", 0);
        thunder->thunders = {Tone("clap", 1047, 1.0)};
        ambience = sky->AddComponent<AmbSoundManager>();
        engine.EndBuild();
    }
    ~SoundTest() override {
        // This static pointer would otherwise still point into the engine that is about to be
        // destroyed, and the next test would find it. The destructor body runs before the members
        // go, so the store and the engine still exist here.
        AmbSoundManager::weatherSource = nullptr;
        StoreManager::instance().UseStore(nullptr);
    }

    static ClipSource Tone(const std::string& name, float hz, double seconds = 2.0) {
        // The clip comes back as const, and the cast is there only to give it a name. The returned
        // function holds that one clip, so every call hands out the same object and a player that
        // asks twice gets the same clip.
        auto clip = std::const_pointer_cast<AudioClip>(SineClip(seconds, hz, 0.5f));
        clip->name = name;
        AudioClipPtr shared = clip;
        return [shared] { return shared; };
    }
    AudioSource* Source(GameObject& o, AudioMixerGroup* group, bool loop) {
        auto* s = o.AddComponent<AudioSource>();
        // Without this a source could start by itself, and a test could not tell that from a
        // player starting it.
        s->playOnAwake = false;
        s->loop = loop;
        s->group = group;
        return s;
    }
    template <class P>
    P* Player(GameObject& parent, const std::string& name, float hz) {
        GameObject* o = engine.CreateObject(name.empty() ? "Thunder" : name, &parent.transform());
        auto* p = o->AddComponent<P>();
        p->audioSource = Source(*o, AudioSystem::Of(engine).mixer().FindGroup("MixSound"), true);
        if (hz > 0) p->clip = Tone(name, hz, 4.0);
        return p;
    }

    void Seconds(double s) {
        // Time is rounded to whole frames of 1/30 s: 1.0 gives 30 ticks, while 0.01 gives none.
        for (int i = 0, n = int(std::lround(s / kFrame)); i < n; ++i) engine.Tick(kFrame);
    }
    // What the music source is playing now, by name ("" when silent).
    static std::string Playing(const AudioSource* s) {
        return s && s->isPlaying() && s->clip ? s->clip->name : std::string();
    }
    std::string MusicPlaying() const { return Playing(music->audioSource.Get()); }
    std::string OverPlaying() const { return Playing(over->audioSource.Get()); }
    // Root mean square of the captured output over the last `seconds`, in dB (-inf for silence).
    double RecentDb(double seconds) const {
        const std::vector<float>& s = capture->samples;
        // Two floats are counted per sample period, so one second takes 2 * kSampleRate values,
        // and both channels go into one mean. If less has been captured, everything there is gets
        // used, and an empty capture returns minus infinity without dividing by zero.
        const size_t n = std::min(s.size(), size_t(seconds * AudioClip::kSampleRate) * 2);
        double sum = 0;
        for (size_t i = s.size() - n; i < s.size(); ++i) sum += double(s[i]) * s[i];
        return n ? 10 * std::log10(sum / double(n)) : -INFINITY;
    }

    // Members are destroyed in reverse order, so the store declared here outlasts the engine and
    // its components.
    MemoryStore store;
    Engine engine;
    CaptureDevice* capture = nullptr;
    UserSettingManager* settings = nullptr;
    AudioMixerManager* mixerManager = nullptr;
    MusicManager* music = nullptr;
    PauseOrOverMusicManager* over = nullptr;
    AmbSoundManager* ambience = nullptr;
    RainSound* rain = nullptr;
    WindSound* wind = nullptr;
    HeavyWindSound* heavyWind = nullptr;
    ThunderSound* thunder = nullptr;
};

}  // namespace qv::test
