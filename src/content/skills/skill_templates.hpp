#pragma once

namespace qv {

class Resources;

// The waves, the pop, the hurting cloud and the white spirit the bird's skills release.
void RegisterSkillTemplates(Resources& resources);

}  // namespace qv
