#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.hpp"

namespace qv {

struct Time;

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Timed input read from JSON, replayed into Input before each tick so that a run can be repeated
// exactly. The file is a list of events (or an object with an "events" list), each due either at a
// game time in seconds ("time") or on a frame number ("frame", the engine's frame count during the
// tick that sees it):
//   [{"time": 1.5, "type": "pointer_down", "x": 200, "y": 640},
//    {"time": 1.6, "type": "pointer_move", "x": 200, "y": 560},
//    {"time": 1.7, "type": "pointer_up", "x": 200, "y": 560},
//    {"frame": 90, "type": "key_down", "key": "Escape"},
//    {"frame": 91, "type": "key_up", "key": "Escape"},
//    {"frame": 95, "type": "button_down", "button": "South"},
//    {"time": 4.0, "type": "debug", "name": "riddle_touch", "riddle": 0, "crystal": 1}]
// Positions are screen pixels, y down; "pointer" picks a finger (0, 1, ...) and defaults to the mouse.
// A "debug" event goes to the handler registered under its "name" with the whole event as JSON
// text; a name no handler was registered for is logged and skipped.
class InputScript {
public:
    struct Event {
        enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ButtonDown, ButtonUp, Debug };
        Type type = Type::PointerDown;
        bool byFrame = false;
        double time = 0;
        uint64_t frame = 0;
        int pointerId = kMousePointerId;
        glm::vec2 position{0};
        Key key = Key::Unknown;
        GamepadButton button = GamepadButton::Count;
        std::string debugName;
        std::string json;  // a debug event as written
    };
    using DebugHandler = std::function<void(const std::string& eventJson)>;

    // Registered by the program for its debug events (added again: replaced).
    static void AddDebugHandler(std::string name, DebugHandler handler);
    static void RemoveDebugHandler(const std::string& name);

    // Both throw InputScriptError naming the file or the event at fault.
    static InputScript Parse(std::string_view json, std::string_view origin = "script");
    static InputScript Load(const std::filesystem::path& path);

    // Feeds every event now due into input, in file order. Call after Input::BeginFrame and before
    // Engine::Tick; `time` is the engine clock before the tick.
    void Feed(Input& input, const Time& time);

    bool finished() const { return next_ >= events_.size(); }
    size_t eventCount() const { return events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
};

}  // namespace qv
