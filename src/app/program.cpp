#include "app/program.hpp"

#include <cstdio>

namespace qv {

int RunProgram(int, char**) {
    std::puts("quelvar");
    return 0;
}

}  // namespace qv
