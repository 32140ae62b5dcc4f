#include "engine/store/memory_store.hpp"

#include <charconv>

namespace qv {

namespace {
// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}
}  // namespace

const MemoryStore::Value* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool MemoryStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.keys.emplace(key);
}

void MemoryStore::DeleteAll() {
    values_.clear();
    pending_.wipe = true;
    pending_.keys.clear();
}

int MemoryStore::GetInt(std::string_view key, int fallback) const {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : fallback;
}

float MemoryStore::GetFloat(std::string_view key, float fallback) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void MemoryStore::SetInt(std::string_view key, int value) { Set(key, value); }
void MemoryStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void MemoryStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void MemoryStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;  // unchanged: nothing for the next save to write
    } else {
        it->second = std::move(value);
    }
    pending_.keys.emplace(key);
}

void MemoryStore::LoadValue(std::string key, Value value) { values_.insert_or_assign(std::move(key), std::move(value)); }

bool MemoryStore::Save() {
    ForgetPendingChanges();
    return true;
}

const char* MemoryStore::TypeName(const Value& value) {
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

std::vector<KeyValueStore::Entry> MemoryStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        std::string text;
        if (const int* i = std::get_if<int>(&value)) text = std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) text = FloatText(*f);
        else text = std::get<std::string>(value);
        out.push_back({key, TypeName(value), std::move(text)});
    }
    return out;
}

}  // namespace qv
