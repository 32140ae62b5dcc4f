#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Slider;

// A volume slider of the settings: it shows the stored volume, stores what the player sets and
// snaps to eighths of its range, clicking once for each new step.
class VolumeShow : public Component {
public:
    static constexpr int sector = 8;

    Ref<Slider> slider;
    float lastValue = -1;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    // The slider from the stored volume.
    void Refresh();

protected:
    virtual float Volume() const = 0;
    // Stores the volume through the settings owner, which saves all its keys.
    virtual void StoreVolume(float v) = 0;

private:
    bool started_ = false;
};

class MusicVolumeShow : public VolumeShow {
protected:
    float Volume() const override;
    void StoreVolume(float v) override;
};

class SoundVolumeShow : public VolumeShow {
protected:
    float Volume() const override;
    void StoreVolume(float v) override;
};

}  // namespace qv
