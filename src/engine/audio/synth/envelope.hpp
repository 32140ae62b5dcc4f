#pragma once

namespace qv {

// Attack, decay, sustain and release of a note, in seconds (sustain is a level in [0, 1]).
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;

    // The level t seconds into a note held for `held` seconds; the release starts from wherever
    // the note was when let go.
    float Level(double t, double held) const;
    // The note is silent from here on.
    double Length(double held) const { return held + release; }
};

}  // namespace qv
