/*
 * Keeps a small tree of buses and turns their decibel levels into the linear gain a source is
 * multiplied by. Levels are set by bus name, and each gain is worked out afresh from them on
 * request.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

AudioMixer::AudioMixer() {
    // Master goes in first: master() returns the front entry.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
    AudioMixerGroup* master = groups_.front().get();
    groups_.push_back(std::make_unique<AudioMixerGroup>("MixMusic", master));
    groups_.push_back(std::make_unique<AudioMixerGroup>("MixSound", master));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    AudioMixerGroup* g = FindGroup(parameter);
    // NaN is refused here because std::clamp would let it through.
    if (!g || std::isnan(db)) return false;
    g->levelDb_ = std::clamp(db, kSilentDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const AudioMixerGroup* g = FindGroup(parameter);
    if (!g) return false;
    db = g->levelDb_;
    return true;
}

float AudioMixer::GainOf(const AudioMixerGroup* group) const {
    float gain = 1;
    // Gains multiply up the tree: -20 dB under a Master at -20 dB gives 0.1 * 0.1 = 0.01.
    for (const AudioMixerGroup* g = group ? group : &master(); g; g = g->parent()) gain *= DecibelsToGain(g->levelDb());
    return gain;
}

float AudioMixer::DecibelsToGain(float db) {
    if (db <= kSilentDb) return 0;
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

}  // namespace qv
