#pragma once

namespace qv {

class Engine;
class LoadRingShow;
class Resources;
class Transform;

// The templates the game frame itself hands out through the pool (the loading screen's rings).
void RegisterFrameTemplates(Resources& resources);

// A ring image under a canvas widget: a white disc that the ring component grows and fades.
LoadRingShow* CreateLoadingRing(Engine& engine, Transform* parent);

}  // namespace qv
