#pragma once

#include "engine/core/component.hpp"

namespace qv {

class Image;

// The loading scene's logo screen (a canvas with a full-screen image): black for darkTime, then
// fading out over fadeTime while loading rings drop across the middle of the screen; it switches
// itself off when done.
class EntryCanvas : public Component {
public:
    float darkTime = 1;
    float fadeTime = 2;

    void Start() override;
    void Update() override;

private:
    Image* image() const;
    void DropRing();

    float elapsed_ = 0;
};

}  // namespace qv
