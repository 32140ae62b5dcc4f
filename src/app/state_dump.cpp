/*
 * Builds a JSON picture of the engine, the game state, the store and any registered sections, and
 * writes it to a file. Other code adds sections by name to a registry guarded by a mutex; Build
 * writes its own keys first, then runs the sections in name order. Build only returns the JSON,
 * and Write puts it on disk.
 */
#include "app/state_dump.hpp"

#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/file_write.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/store/key_value_store.hpp"
#include "game/frame/game_manager.hpp"

namespace qv {

namespace {

// These are the keys Build fills itself. A key added there must be added here too, or a section of
// that name would overwrite it.
constexpr std::array<std::string_view, 10> kOwnSections = {
    "frame", "time", "realTime", "timeScale", "scene", "sceneName", "seed", "gameState", "objects", "store"};

struct Registry {
    std::mutex mutex;
    // The transparent std::less<> lets RemoveSection search with a string_view without making a
    // string.
    std::map<std::string, StateDump::Section, std::less<>> sections;
};
Registry& registry() {
    // Constructed on first use, so sections can be registered even during static initialization.
    static Registry r;
    return r;
}

nlohmann::json StoreValue(const KeyValueStore::Entry& entry) {
    // Numbers are stored as text. Text that does not start with a number reads as 0, and an
    // integer too large for long long is clamped to its limit.
    if (entry.type == "int") return std::strtoll(entry.value.c_str(), nullptr, 10);
    if (entry.type == "float") return std::strtod(entry.value.c_str(), nullptr);
    return entry.value;
}

}  // namespace

void StateDump::AddSection(std::string name, Section section) {
    for (std::string_view own : kOwnSections) {
        if (name == own) throw std::invalid_argument("the state dump's own section \"" + name + "\" cannot be replaced");
    }
    std::lock_guard lock(registry().mutex);
    // Registering a name again replaces its section.
    registry().sections.insert_or_assign(std::move(name), std::move(section));
}

void StateDump::RemoveSection(std::string_view name) {
    std::lock_guard lock(registry().mutex);
    // An unknown name is ignored.
    if (auto it = registry().sections.find(name); it != registry().sections.end()) registry().sections.erase(it);
}

nlohmann::json StateDump::Build(const Engine& engine, const KeyValueStore* store) {
    const Time& time = engine.time();
    nlohmann::json dump = {
        {"frame", time.frameCount},
        {"time", time.time},
        {"realTime", time.unscaledTime},
        {"timeScale", time.timeScale},
        {"scene", engine.activeSceneIndex()},
        {"sceneName", engine.activeSceneName()},
        {"seed", ProgramSeed()},
    };
    const GameManager* game = GameManager::instance();
    dump["gameState"] = game ? nlohmann::json(GameStateName(game->gameState())) : nlohmann::json();
    nlohmann::json objects = nlohmann::json::object();
    engine.ForEachObject([&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        nlohmann::json& count = objects[o.name()];
        // A name seen for the first time yields null and becomes 1; three active objects sharing a
        // name end at 3. Inactive ones were skipped above.
        count = count.is_null() ? 1 : count.get<int>() + 1;
    });
    dump["objects"] = std::move(objects);

    nlohmann::json values = nlohmann::json::object();
    if (store) {
        for (const KeyValueStore::Entry& entry : store->Entries()) values[entry.key] = StoreValue(entry);
    }
    dump["store"] = std::move(values);

    // A copy, so a section may add or remove sections while it runs.
    std::map<std::string, Section, std::less<>> sections;
    {
        // The lock is released before any section runs: std::mutex is not recursive, so a section
        // calling AddSection under it would deadlock. A section removed meanwhile still runs from
        // the copy.
        std::lock_guard lock(registry().mutex);
        sections = registry().sections;
    }
    for (const auto& [name, section] : sections) {
        try {
            dump[name] = section();
        } catch (const std::exception& e) {
            // One broken section must not cost the test the rest of the dump.
            Log::Error("state dump section \"" + name + "\": " + e.what());
            // The error takes the section's place under its name, so a reader can tell a failed
            // section from an absent one.
            dump[name] = {{"error", e.what()}};
        }
    }
    return dump;
}

bool StateDump::Write(const std::filesystem::path& file, const nlohmann::json& dump) {
    // Text that is not UTF-8 (an odd object name or stored string) is replaced, not fatal.
    const std::string text = dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::string error;
    // A failure is logged here with its reason, so the caller only has to act on the false.
    if (WriteWholeFile(file, text, error)) return true;
    Log::Error("state dump " + file.string() + " cannot be written (" + error + ")");
    return false;
}

}  // namespace qv
