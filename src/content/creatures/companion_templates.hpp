#pragma once

namespace qv {

class Resources;

// The six companion kinds and the points of their anchor chains.
void RegisterCompanionTemplates(Resources& resources);

}  // namespace qv
