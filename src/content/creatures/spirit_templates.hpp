#pragma once

namespace qv {

class Resources;

// The white spirit and the guard spirit.
void RegisterSpiritTemplates(Resources& resources);

}  // namespace qv
