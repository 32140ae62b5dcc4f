#pragma once
#include <vector>

#include "engine/core/handle.hpp"

namespace qv {

class GameObject;
class Image;

// The images of an on-screen control, faded together: shown faintly while in use, or hidden.
class ControlImages {
public:
    // Every image below root; with skipRoot, not the root's own (a touch half's own image is its
    // invisible hit area).
    void Collect(const GameObject& root, bool skipRoot);
    void SetAlpha(float alpha) const;
    size_t size() const { return images_.size(); }

private:
    std::vector<Ref<Image>> images_;
};

}  // namespace qv
