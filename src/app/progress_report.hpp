#pragma once

namespace qv {

// The round score, the current run's record and the gem account in the state dump ("score",
// "run", "coins") and in the run's summary figures.
void ReportProgress();

}  // namespace qv
