// Arguments separated by NUL bytes: every command line is either refused with a reason or parsed
// into options that hold together.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\0', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const qv::ParsedCommandLine parsed = qv::ParseCommandLine(args);
    if (parsed.ok()) {
        const qv::Options& o = parsed.options;
        if (o.afterFrames && !o.until) std::abort();
        if (o.lang && (*o.lang < 0 || *o.lang > 2)) std::abort();
        if (o.seconds && !(*o.seconds >= 0)) std::abort();
    }
    return 0;
}
