/*
 * Fetches the rect transform from the graphic's own object on each call.
 */
#include "engine/ui/graphic.hpp"

#include "engine/ui/rect_transform.hpp"

namespace qv {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace qv
