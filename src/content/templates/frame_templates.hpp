#pragma once

namespace qv {

class Resources;

// The templates the game frame itself hands out through the pool (the loading screen's rings).
void RegisterFrameTemplates(Resources& resources);

}  // namespace qv
