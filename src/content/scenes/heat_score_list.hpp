#pragma once

namespace qv {

class Engine;
class Resources;

// The heat-score list's pooled entry: one line of text.
void RegisterHeatScoreEntry(Resources& resources);

// The play screen's score corner: the round total at the top right, and below it the heat-score
// list with its combo total and dash row, on a canvas of its own.
void BuildScoreCanvas(Engine& engine);

}  // namespace qv
