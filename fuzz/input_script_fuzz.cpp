// Any bytes as an input script: refused with InputScriptError, or read and replayed into the
// input without fault. Any other exception escapes and counts as a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::InputScript script;
    try {
        script = qv::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const qv::InputScriptError&) {
        return 0;
    }
    qv::Input input;
    input.SetScreenSize({1280, 720});
    qv::Time time;
    for (int frame = 0; frame < 64 && !script.finished(); ++frame) {
        input.BeginFrame(time.unscaledTime);
        script.Feed(input, time);
        time.frameCount += 1;
        time.time += 1.0 / 30;
        time.unscaledTime += 1.0 / 30;
    }
    return 0;
}
