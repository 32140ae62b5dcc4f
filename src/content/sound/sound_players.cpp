/*
 * Builds the object tree that plays music, ambience and effects, and can compose the clips ahead
 * on a background thread. Each player gets an audio source on a mixer group and, through Heard,
 * clip sources that ask the engine's clip cache for the sound. Composing ahead makes the same
 * sounds in the shared cache, so a player's first request can find its clip ready. Which cache an
 * engine uses depends on its audio device.
 */
#include "content/sound/sound_players.hpp"

#include <atomic>

#include "content/sound/music_tracks.hpp"
#include "content/sound/sky_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/synth/clip_cache.hpp"
#include "engine/core/engine.hpp"
#include "game/sky/ambient_sound_manager.hpp"
#include "game/sky/audio_mixer_manager.hpp"
#include "game/sky/effect_sound_managers.hpp"
#include "game/sky/music_manager.hpp"
#include "game/sky/sky_seam.hpp"
#include "game/sky/sky_sound.hpp"
#include "game/sky/ui_sound_manager.hpp"

namespace qv {

namespace {

AudioSource* Source(GameObject& o, AudioMixerGroup* group, bool loop, AudioClipPtr clip = nullptr) {
    auto* source = o.AddComponent<AudioSource>();
    // No source starts by itself, and the calls below pass no clip: it comes later, from the
    // player's clip source.
    source->playOnAwake = false;
    source->loop = loop;
    source->group = group;
    source->clip = std::move(clip);
    return source;
}

// A clip source that composes only for a run someone hears; the others get its silence. The clip
// is fetched once and kept, so later plays look nothing up; a silence is fetched at once, while
// loading, rather than at the first play.
template <class Make>
ClipSource Heard(Engine& engine, Make make) {
    ClipCache& clips = ClipsOf(engine);
    AudioClipPtr kept = &clips == &ClipCache::Silences() ? make(clips) : nullptr;
    // The returned function owns `kept`, which `mutable` lets its first call fill. It holds the
    // engine by reference, so the engine must outlive it.
    return [&engine, make, kept]() mutable {
        if (!kept) kept = make(ClipsOf(engine));
        return kept;
    };
}

template <class Player>
Player* Ambience(Engine& engine, Transform& parent, const char* name, ClipSource clip) {
    GameObject* o = engine.CreateObject(name, &parent);
    auto* player = o->AddComponent<Player>();
    player->audioSource = Source(*o, SoundGroup(engine), true);
    player->clip = std::move(clip);
    return player;
}

template <class Effect>
void EffectPlayer(Engine& engine, Transform& parent, const char* name, ClipSource clip) {
    GameObject* o = engine.CreateObject(name, &parent);
    auto* effect = o->AddComponent<Effect>();
    effect->audioSource = Source(*o, SoundGroup(engine), false);
    effect->clip = std::move(clip);
}

// In the order the game first asks for them.
void MakeAllSounds() {
    // This list is kept in step with BuildSoundPlayers by hand: a sound left out here is composed
    // when it is first asked for.
    MusicTracks::Logo();
    MusicTracks::Menu(0);
    MusicTracks::Menu(1);
    for (const auto& make : {SkySounds::Wind, SkySounds::Button, SkySounds::Rain, SkySounds::HeavyWind, SkySounds::Heal,
                             SkySounds::Dash, SkySounds::Hit, SkySounds::Die, SkySounds::Photo}) {
        // Called through a pointer, these functions lose their default argument, so the cache is
        // passed explicitly.
        make(ClipCache::Shared());
    }
    for (int i = 0; i < SkySounds::kThunderClaps; ++i) SkySounds::Thunder(i);
    for (int i = 0; i < 2; ++i) {
        MusicTracks::Journey(i);
        MusicTracks::Flow(i);
    }
    MusicTracks::Pause();
    MusicTracks::GameOver();
}

// A count rather than a flag: with two runs under way, the first to finish takes it from 2 to 1
// and SoundsComposing stays true.
std::atomic<int> composing{0};

}  // namespace

std::jthread ComposeSoundsAhead() {
    // Raised before the thread starts, so there is no gap in which SoundsComposing is still false.
    // The thread takes no stop token, so destroying the returned jthread waits for the whole list;
    // a caller that drops it at once blocks.
    ++composing;
    return std::jthread([] {
        MakeAllSounds();
        --composing;
    });
}

bool SoundsComposing() { return composing.load() > 0; }

std::jthread ComposeAhead(Engine& engine) {
    // Composing ahead fills only the shared cache, so an engine that uses another one gets an
    // empty thread with nothing to join.
    if (&ClipsOf(engine) != &ClipCache::Shared()) return {};
    return ComposeSoundsAhead();
}

ClipCache& ClipsOf(Engine& engine) { return ClipCache::For(AudioSystem::Of(engine).device()); }

AudioMixerGroup* SoundGroup(Engine& engine) { return AudioSystem::Of(engine).mixer().FindGroup("MixSound"); }

void BuildSoundPlayers(Engine& engine, Transform& holder) {
    // Static because InstallMusic is handed its address, which has to stay valid after this
    // function returns.
    static SkySound sound;
    InstallMusic(&sound);
    AudioMixerGroup* music = AudioSystem::Of(engine).mixer().FindGroup("MixMusic");
    GameObject* root = engine.CreateObject("Sound", &holder);
    Transform& r = root->transform();
    root->AddComponent<AudioMixerManager>();

    GameObject* tracks = engine.CreateObject("Music", &r);
    auto* musicManager = tracks->AddComponent<MusicManager>();
    musicManager->audioSource = Source(*tracks, music, true);
    for (int i = 0; i < 2; ++i) {
        // `i` is captured by value, since a clip source can run long after this loop has ended.
        musicManager->musicEntry.push_back(Heard(engine, [i](ClipCache& clips) { return MusicTracks::Menu(i, clips); }));
        musicManager->musicMain.push_back(Heard(engine, [i](ClipCache& clips) { return MusicTracks::Journey(i, clips); }));
        musicManager->musicZen.push_back(Heard(engine, [i](ClipCache& clips) { return MusicTracks::Flow(i, clips); }));
    }
    musicManager->musicLogo = Heard(engine, MusicTracks::Logo);

    GameObject* overObject = engine.CreateObject("PauseOrOverMusic", &r);
    auto* over = overObject->AddComponent<PauseOrOverMusicManager>();
    over->audioSource = Source(*overObject, music, true);
    over->musicOver = Heard(engine, MusicTracks::GameOver);
    over->musicPause = Heard(engine, MusicTracks::Pause);

    // The players first: the manager finds them below it when it wakes.
    GameObject* sky = engine.CreateObject("Ambience", &r);
    Transform& s = sky->transform();
    Ambience<RainSound>(engine, s, "Rain", Heard(engine, SkySounds::Rain));
    Ambience<WindSound>(engine, s, "Wind", Heard(engine, SkySounds::Wind));
    Ambience<HeavyWindSound>(engine, s, "HeavyWind", Heard(engine, SkySounds::HeavyWind));
    // Thunder gets no single clip; its claps go into a list, with one clip source each.
    auto* thunder = Ambience<ThunderSound>(engine, s, "Thunder", nullptr);
    for (int i = 0; i < SkySounds::kThunderClaps; ++i) {
        thunder->thunders.push_back(Heard(engine, [i](ClipCache& clips) { return SkySounds::Thunder(i, clips); }));
    }
    sky->AddComponent<AmbSoundManager>();
    // The weather source is static, shared across managers, so one that is already installed is
    // kept. It captures nothing and reads the sky afresh at each call.
    if (!AmbSoundManager::weatherSource) {
        AmbSoundManager::weatherSource = [] {
            const SkyNow sky = CurrentSky();
            return AmbienceWeather::FromWeatherCode(sky.weather, sky.thunder);
        };
    }

    GameObject* ui = engine.CreateObject("UISound", &r);
    auto* uiSound = ui->AddComponent<UISoundManager>();
    uiSound->audioSource = Source(*ui, SoundGroup(engine), false);
    uiSound->button.clip = Heard(engine, SkySounds::Button);
    uiSound->photo.clip = Heard(engine, SkySounds::Photo);

    // Each of these effects has its own object and source, whereas the button and photo sounds
    // share the one above.
    EffectPlayer<EffectSoundHeal>(engine, r, "EffectSoundHeal", Heard(engine, SkySounds::Heal));
    EffectPlayer<EffectSoundDash>(engine, r, "EffectSoundDash", Heard(engine, SkySounds::Dash));
    EffectPlayer<EffectSoundHit>(engine, r, "EffectSoundHit", Heard(engine, SkySounds::Hit));
    EffectPlayer<EffectSoundDie>(engine, r, "EffectSoundDie", Heard(engine, SkySounds::Die));
}

}  // namespace qv
