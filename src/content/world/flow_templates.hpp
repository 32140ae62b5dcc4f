#pragma once

namespace qv {

class GameObject;
class Engine;
class Resources;

// Flow mode's things: the wind flows (long glowing ribbons), the boost flows, the markers and the
// exact target zones the flows steer by.
void RegisterFlowTemplates(Resources& resources);

// The eye of a drifting flow: it sees the markers it passes and steers the flow to the nearest
// ahead, or north to the far-away marker when there is none.
void AddFlowEye(Engine& engine, GameObject& root);

// The flow guide of a play scene: Flow mode's (with its target and start-up burst), or the north
// guide of the other modes.
void BuildFlowGuides(Engine& engine, bool flowMode);

// What Flow's sky cells add: a boost now and then round the cell's middle.
void AddZenCellGenerators(Engine& engine, GameObject& cell);

// What the cells of Flow's path add to their levels: the flows' generators and the markers'
// scatterers.
void AddZenPathGenerators(Engine& engine, GameObject& cell);

}  // namespace qv
