#pragma once

namespace qv {

class Resources;

// Every ambient cell the grid lays (the ambient, empty, Flow and enumerated cells): a cell root
// with its trigger box and level spawners, and one child object per further level.
void RegisterCellTemplates(Resources& resources);

}  // namespace qv
