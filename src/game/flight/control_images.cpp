/*
 * Gathers the images under a control as handles, so one call can later set the same alpha on those
 * that still exist.
 */
#include "game/flight/control_images.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace qv {

void ControlImages::Collect(const GameObject& root, bool skipRoot) {
    images_.clear();
    // This is null when the root has no image, and then nothing is skipped.
    const Image* own = root.GetComponent<Image>();
    for (Image* image : root.GetComponentsInChildren<Image>(true)) {
        if (!(skipRoot && image == own)) images_.emplace_back(image);
    }
}

void ControlImages::SetAlpha(float alpha) const {
    for (const Ref<Image>& ref : images_) {
        if (Image* image = ref.Get()) image->SetAlpha(alpha);
    }
}

}  // namespace qv
