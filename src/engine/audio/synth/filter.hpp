#pragma once

namespace qv {

// A gentle (6 dB per octave) low-pass: dulls a sound above its cut-off.
class OnePoleLowPass {
public:
    explicit OnePoleLowPass(float cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz);
    float Process(float x) {
        y_ += (1 - a_) * (x - y_);
        return y_;
    }

private:
    float a_ = 0;
    float y_ = 0;
};

// What the low-pass takes away: thins a sound below its cut-off.
class OnePoleHighPass {
public:
    explicit OnePoleHighPass(float cutoffHz) : low_(cutoffHz) {}
    void SetCutoff(float cutoffHz) { low_.SetCutoff(cutoffHz); }
    float Process(float x) { return x - low_.Process(x); }

private:
    OnePoleLowPass low_;
};

}  // namespace qv
