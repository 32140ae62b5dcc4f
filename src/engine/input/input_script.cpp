/*
 * Reads a JSON list of timed input events and replays it into Input as the engine runs. Parsing
 * checks each event in full and throws an InputScriptError naming the source and the event, so a
 * script that loads holds no half-read entries. Feed then moves a cursor through the list, firing
 * whatever is due on each call. Debug events go to handlers looked up by name in a table shared by
 * all scripts.
 */
#include "engine/input/input_script.hpp"

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace qv {
namespace {

using Type = InputScript::Event::Type;

// Names must match exactly; anything else throws, with where telling the reader which event is at
// fault.
Type ParseType(const std::string& name, const std::string& where) {
    if (name == "pointer_down") return Type::PointerDown;
    if (name == "pointer_move") return Type::PointerMove;
    if (name == "pointer_up") return Type::PointerUp;
    if (name == "key_down") return Type::KeyDown;
    if (name == "key_up") return Type::KeyUp;
    if (name == "button_down") return Type::ButtonDown;
    if (name == "button_up") return Type::ButtonUp;
    if (name == "debug") return Type::Debug;
    throw InputScriptError(where + ": unknown type \"" + name + "\"");
}

// A script's position becomes a float: one beyond the float range would be undefined.
bool IsPosition(const nlohmann::json& v) {
    // The type is tested first, since get would throw the JSON library's own exception on a value
    // that is not a number.
    return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// The name under field, which must be a string; empty (an unknown name) when it is absent.
std::string NameField(const nlohmann::json& j, const char* field, const std::string& where) {
    if (!j.contains(field)) return {};
    if (!j[field].is_string()) throw InputScriptError(where + ": \"" + field + "\" must be a name in quotes");
    return j[field].get<std::string>();
}

// Checks each field's type before reading it, so errors come out as InputScriptError with the
// event's place. Fields it does not know are ignored.
InputScript::Event ParseEvent(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) throw InputScriptError(where + ": an event must be an object");
    InputScript::Event e;
    const bool hasTime = j.contains("time");
    const bool hasFrame = j.contains("frame");
    // Equal means both or neither was given, so one comparison catches both mistakes.
    if (hasTime == hasFrame) throw InputScriptError(where + ": give exactly one of \"time\" and \"frame\"");
    if (!j.contains("type") || !j["type"].is_string()) throw InputScriptError(where + ": missing \"type\"");
    e.type = ParseType(j["type"].get<std::string>(), where);
    if (hasTime) {
        if (!j["time"].is_number() || j["time"].get<double>() < 0) {
            throw InputScriptError(where + ": \"time\" must be a number of seconds, 0 or more");
        }
        e.time = j["time"].get<double>();
    } else {
        // The parser stores a whole number without a sign as unsigned, so -1 and 2.0 are both
        // turned away.
        if (!j["frame"].is_number_unsigned()) throw InputScriptError(where + ": \"frame\" must be a whole number, 0 or more");
        e.byFrame = true;
        e.frame = j["frame"].get<uint64_t>();
    }
    switch (e.type) {
        case Type::Debug:
            if (!j.contains("name") || !j["name"].is_string()) throw InputScriptError(where + ": a debug event needs a \"name\"");
            e.debugName = j["name"].get<std::string>();
            // The whole event is passed on as text, so a handler can read further fields of its
            // own.
            e.json = j.dump();
            break;
        case Type::PointerDown:
        case Type::PointerMove:
        case Type::PointerUp:
            if (!j.contains("x") || !j.contains("y") || !IsPosition(j["x"]) || !IsPosition(j["y"])) {
                throw InputScriptError(where + ": a pointer event needs numbers \"x\" and \"y\"");
            }
            e.position = {j["x"].get<float>(), j["y"].get<float>()};
            if (j.contains("pointer")) {
                // Beyond INT_MAX a finger number would wrap onto the mouse's -1.
                const nlohmann::json& pointer = j["pointer"];
                if (!pointer.is_number_unsigned() || pointer.get<uint64_t>() > uint64_t(INT_MAX)) {
                    throw InputScriptError(where + ": \"pointer\" must be a finger number from 0 to " +
                                           std::to_string(INT_MAX));
                }
                e.pointerId = pointer.get<int>();
            }
            break;
        case Type::KeyDown:
        case Type::KeyUp: {
            const std::string name = NameField(j, "key", where);
            e.key = KeyFromName(name);
            // An absent key arrives here as an empty name and fails the lookup too. The literal
            // name "Unknown" is refused as well.
            if (e.key == Key::Unknown) throw InputScriptError(where + ": unknown key \"" + name + "\"");
            break;
        }
        case Type::ButtonDown:
        case Type::ButtonUp: {
            const std::string name = NameField(j, "button", where);
            e.button = GamepadButtonFromName(name);
            if (e.button == GamepadButton::Count) throw InputScriptError(where + ": unknown button \"" + name + "\"");
            break;
        }
    }
    return e;
}

}  // namespace

// Accepts either a bare list or an object with the list under "events". One bad event throws and
// the whole script is dropped.
InputScript InputScript::Parse(std::string_view text, std::string_view origin) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number beyond a double
        throw InputScriptError(std::string(origin) + ": not valid JSON: " + e.what());
    }
    // The list is copied before root is replaced, because the JSON type's assignment takes its
    // operand by value.
    if (root.is_object() && root.contains("events")) root = root["events"];
    if (!root.is_array()) throw InputScriptError(std::string(origin) + ": expected a list of events");
    InputScript script;
    for (size_t i = 0; i < root.size(); ++i) {
        // Events count from 0: a bad type "tap" in the third event of run.json reads: run.json,
        // event 2: unknown type "tap".
        script.events_.push_back(ParseEvent(root[i], std::string(origin) + ", event " + std::to_string(i)));
    }
    return script;
}

// Reads the file's bytes unchanged and hands them to Parse, with the path as the origin shown in
// its errors.
InputScript InputScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError("cannot read input script " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

namespace {
// Built on first use, so a handler can be added during the start-up of another source file without
// depending on initialization order.
std::map<std::string, InputScript::DebugHandler, std::less<>>& DebugHandlers() {
    static std::map<std::string, InputScript::DebugHandler, std::less<>> handlers;
    return handlers;
}

// An event without a handler only logs a warning; Feed then counts it as done and the replay goes
// on.
void RunDebug(const InputScript::Event& e) {
    const auto it = DebugHandlers().find(e.debugName);
    if (it == DebugHandlers().end()) {
        Log::Warning("input script: no handler for the debug event \"" + e.debugName + "\"");
        return;
    }
    it->second(e.json);
}
}  // namespace

void InputScript::AddDebugHandler(std::string name, DebugHandler handler) {
    // Adding a name a second time replaces the earlier handler.
    DebugHandlers().insert_or_assign(std::move(name), std::move(handler));
}

void InputScript::RemoveDebugHandler(const std::string& name) {
    if (auto it = DebugHandlers().find(name); it != DebugHandlers().end()) DebugHandlers().erase(it);
}

// Call it after Input::BeginFrame, which would wipe the flags set here, and before the tick that
// is to see the input. The cursor next_ carries over between calls, so an event that has run is
// not sent again. Events due together all land in the same frame.
void InputScript::Feed(Input& input, const Time& time) {
    // The tick about to run is frame frameCount + 1.
    const uint64_t frame = time.frameCount + 1;
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        // An event whose moment has passed still fires: one for frame 5 first reached at frame 8
        // runs then. The small margin covers rounding in a summed clock: ten steps of 0.1 add up
        // to 0.9999999999999999, and an event at 1.0 should still fire.
        const bool due = e.byFrame ? e.frame <= frame : e.time <= time.time + 1e-9;
        if (!due) break;  // events replay in file order, so a later one waits for an earlier one
        switch (e.type) {
            case Type::PointerDown: input.PointerDown(e.pointerId, e.position); break;
            case Type::PointerMove: input.PointerMove(e.pointerId, e.position); break;
            case Type::PointerUp: input.PointerUp(e.pointerId, e.position); break;
            case Type::KeyDown: input.KeyDown(e.key); break;
            case Type::KeyUp: input.KeyUp(e.key); break;
            case Type::ButtonDown: input.GamepadButtonDown(e.button); break;
            case Type::ButtonUp: input.GamepadButtonUp(e.button); break;
            case Type::Debug: RunDebug(e); break;
        }
        // Moves on only after the event has run, so if a debug handler throws, the same event is
        // still next.
        ++next_;
    }
}

}  // namespace qv
