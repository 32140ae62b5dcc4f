#pragma once

namespace qv {

class Engine;
class GameObject;
class Resources;

// The sky's templates: the pieces of every cloud layer and the meteor.
void RegisterSkyTemplates(Resources& resources);

// The sky clock, the weather and the clouds on the persistent holder, with their elements under
// it; they start before the start-up step that sets the first sky.
void BuildSkyManagers(Engine& engine, GameObject& holder);

}  // namespace qv
