/*
 * Gives the game typed access to a key-value store that can be swapped while running. Reads and
 * writes go to whichever store is current: the manager's own in-memory one at first, then the one
 * handed to UseStore. Lists of names are kept as JSON text in a string entry.
 */
#include "game/frame/store_manager.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/store/memory_store.hpp"
#include "game/frame/store_ranges.hpp"

namespace qv {

StoreManager& StoreManager::instance() {
    static StoreManager manager;
    return manager;
}

StoreManager::StoreManager() : memory_(std::make_unique<MemoryStore>()), store_(memory_.get()) {}

void StoreManager::UseStore(KeyValueStore* store) {
    // A null store switches back to the in-memory one, which still holds what was written to it
    // earlier. The manager does not own a store passed in, so it must outlive its use here.
    store_ = store ? store : memory_.get();
    RepairStoredRanges(*store_);
}

void StoreManager::SetInt(std::string_view key, int value) { store_->SetInt(key, value); }
void StoreManager::SetStatic(std::string_view key, int value) { store_->SetInt(key, value); }
void StoreManager::SetSetting(std::string_view key, bool value) { store_->SetInt(key, value ? 1 : 0); }
void StoreManager::SetFloat(std::string_view key, float value) { store_->SetFloat(key, value); }
void StoreManager::SetRecordStr(std::string_view key, std::string_view value) { store_->SetString(key, value); }
void StoreManager::SetNameList(std::string_view key, const std::vector<std::string>& names) {
    // The encoded text is cached per key, so saving an unchanged list skips the JSON work. The
    // store is still written each time, which keeps the cache valid after UseStore swaps the
    // store.
    auto it = encoded_.find(key);
    if (it == encoded_.end()) {
        it = encoded_.emplace(std::string(key), EncodedNameList{names, EncodeNameList(names)}).first;
    } else if (it->second.names != names) {
        it->second = {names, EncodeNameList(names)};
    }
    store_->SetString(key, it->second.text);
}

int StoreManager::GetInt(std::string_view key) const { return store_->GetInt(key, 0); }
// Only a stored 1 reads as true; a missing key, 0 or 2 gives false.
bool StoreManager::GetBool(std::string_view key) const { return store_->GetInt(key, 0) == 1; }
// A missing float falls back to 1, unlike the integers, which fall back to 0.
float StoreManager::GetFloat(std::string_view key) const { return store_->GetFloat(key, 1.0f); }
std::string StoreManager::GetStr(std::string_view key) const { return store_->GetString(key, ""); }
std::vector<std::string> StoreManager::GetNameList(std::string_view key) const { return DecodeNameList(GetStr(key)); }

bool StoreManager::Save() { return store_->Save(); }

std::string StoreManager::EncodeNameList(const std::vector<std::string>& names) { return nlohmann::json(names).dump(); }

std::vector<std::string> StoreManager::DecodeNameList(std::string_view text) {
    if (text.empty()) return {};
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as a runtime_error, so malformed text and a wrong JSON type reach callers as
        // the same exception.
        throw std::runtime_error(e.what());
    }
    if (parsed.is_null()) return {};
    if (!parsed.is_array()) throw std::runtime_error("a name list must be a JSON array, not " + std::string(parsed.type_name()));
    std::vector<std::string> names;
    names.reserve(parsed.size());
    for (const auto& item : parsed) {
        if (!item.is_string()) throw std::runtime_error("a name list holds only strings, not " + std::string(item.type_name()));
        names.push_back(item.get<std::string>());
    }
    return names;
}

}  // namespace qv
