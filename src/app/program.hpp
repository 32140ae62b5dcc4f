#pragma once

namespace qv {

// The quelvar executable: parses the command line and runs windowed or headless.
int RunProgram(int argc, char** argv);

}  // namespace qv
