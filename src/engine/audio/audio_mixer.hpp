#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A bus the sources play into. Its level is an exposed mixer parameter of the same name, in
// decibels: 0 leaves the sound as it is, -80 silences it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    float levelDb() const { return levelDb_; }

private:
    friend class AudioMixer;
    std::string name_;
    AudioMixerGroup* parent_;
    float levelDb_ = 0;
};

// The mixer: "Master" with the music bus "MixMusic" and the effects bus "MixSound" below it.
class AudioMixer {
public:
    static constexpr float kSilentDb = -80;
    static constexpr float kMaxDb = 20;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup* FindGroup(std::string_view name) const;
    AudioMixerGroup& master() const { return *groups_.front(); }

    // The exposed levels, by group name. False for an unknown name or a level that is not a number;
    // levels are kept within [-80, 20] dB.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

    // The gain a source playing into `group` gets from it and every bus above it (Master for null).
    float GainOf(const AudioMixerGroup* group) const;
    // 10^(dB/20), and exactly 0 at -80 dB or below.
    static float DecibelsToGain(float db);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace qv
