#pragma once

namespace qv {

class Resources;

// Every template of the sky's cells: the cells, what their spawners place, the compositions and
// the scenery.
void RegisterWorldTemplates(Resources& resources);

}  // namespace qv
