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

// A resonant band-pass (a state-variable filter): keeps a band round its centre, which may move
// every sample without clicks (wind, sweeps). Unity gain at the centre; higher q is narrower. The
// centre is kept below a sixth of the clip rate, where this form stays stable.
class BandPass {
public:
    explicit BandPass(float centreHz, float q = 1) { Set(centreHz, q); }
    void Set(float centreHz, float q);
    float Process(float x) {
        const float high = x - low_ - damp_ * band_;
        band_ += f_ * high;
        low_ += f_ * band_;
        return band_ * damp_;
    }

private:
    float f_ = 0;
    float damp_ = 1;
    float low_ = 0;
    float band_ = 0;
};

}  // namespace qv
