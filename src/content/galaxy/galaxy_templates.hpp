#pragma once

namespace qv {

class Resources;

// Galaxies (the holder, stars, star balls, orbit rings, auras, sparkles), riddles (riddles,
// crystals, ripple lines, constellation lines, the pylon of a solved riddle) and highways.
// The star ball and the galaxy pylon are the pylons' looks: their own templates win, registered
// before or after these.
void RegisterGalaxyTemplates(Resources& resources);

}  // namespace qv
