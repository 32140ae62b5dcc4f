/*
 * Fills one resource store with the world's templates by passing it in turn to six registration
 * functions, for cells, pylons, items, compositions, scenery and flow, so that a caller needs a
 * single call.
 */
#include "content/world/world_templates.hpp"

#include "content/creatures/pylon_templates.hpp"
#include "content/world/cell_templates.hpp"
#include "content/world/composition_templates.hpp"
#include "content/world/flow_templates.hpp"
#include "content/world/item_templates.hpp"
#include "content/world/scenery_templates.hpp"

namespace qv {

void RegisterWorldTemplates(Resources& resources) {
    RegisterCellTemplates(resources);
    // The pylons the cells place.
    RegisterPylonTemplates(resources);
    RegisterItemTemplates(resources);
    RegisterCompositionTemplates(resources);
    RegisterSceneryTemplates(resources);
    RegisterFlowTemplates(resources);
}

}  // namespace qv
