#pragma once
#include <algorithm>

namespace qv {

// A volume brought back up from silence over some seconds of real time, as a pause ends.
class ResumeRamp {
public:
    void Start(double now, double seconds, float target) {
        start_ = now;
        seconds_ = seconds;
        target_ = target;
    }
    void Cancel() { start_ = -1; }
    bool running() const { return start_ >= 0; }
    // The volume at `now`; the ramp is over once it has reached its target.
    float At(double now) {
        const double t = now - start_;
        if (t >= seconds_) start_ = -1;
        return target_ * float(std::min(1.0, t / seconds_));
    }

private:
    double start_ = -1;
    double seconds_ = 0;
    float target_ = 1;
};

}  // namespace qv
