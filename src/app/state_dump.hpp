#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

namespace qv {

class KeyValueStore;

// What a test needs to see of a run, as JSON. The frame itself gives frame, time, realTime,
// timeScale, scene, sceneName, seed, gameState (null without a game manager), objects (active
// objects counted by name) and store (every key with its value); other parts of the program add
// sections of their own.
class StateDump {
public:
    using Section = std::function<nlohmann::json()>;

    // Every later dump holds the section's value under name (added again: replaced). A name of
    // the frame's own is refused with std::invalid_argument.
    static void AddSection(std::string name, Section section);
    static void RemoveSection(std::string_view name);

    // store may be null (a run without one).
    static nlohmann::json Build(const Engine& engine, const KeyValueStore* store);

    // Writes the dump so that a reader never sees half of it; false, with the reason logged,
    // when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const nlohmann::json& dump);

    // A section's manager, looked up, not demanded: a dump may be taken before the loading scene
    // ran. Null without a running engine or without the manager.
    template <class T>
    static const T* Find() {
        const Engine* engine = Engine::CurrentOrNull();
        return engine ? engine->FindObjectOfType<T>(true) : nullptr;
    }
};

}  // namespace qv
