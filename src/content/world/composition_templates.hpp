#pragma once

namespace qv {

class Resources;

// "comp1" to "comp8" (each carries the composition of its number), "Comp0", "Comp5" (a turning
// root with a patrol child), the gem ring "CompCoin" and its "CoinHolder".
void RegisterCompositionTemplates(Resources& resources);

}  // namespace qv
