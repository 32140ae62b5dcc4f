/*
 * Keeps typed values in an ordered map and tracks what differs from the last save in three places:
 * a changed flag on the value with a running count of those flags, a set of deleted keys, and a
 * wipe flag. Setters go through Slot, which takes the key off the deleted set, and MarkChanged,
 * which keeps the count right. ForgetPendingChanges clears all three once the changes are written
 * or given up.
 */
#include "engine/store/memory_store.hpp"

#include <charconv>

namespace qv {

namespace {
// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    // 0.1f gives "0.1", not the longer digits of its double value. Such a text takes about fifteen
    // characters at most, so the buffer holds any float.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}
}  // namespace

const MemoryStore::Value* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

bool MemoryStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The flag goes away with the value, so the count must drop too.
    if (it->second.changed) --changedCount_;
    deleted_.insert(std::move(values_.extract(it).key()));
}

void MemoryStore::DeleteAll() {
    values_.clear();
    // The wipe covers earlier deletes and changes; only what is set from here on is written after
    // it.
    deleted_.clear();
    changedCount_ = 0;
    wipe_ = true;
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

MemoryStore::Stored& MemoryStore::Slot(std::string_view key, bool& made) {
    auto it = values_.find(key);
    made = it == values_.end();
    if (!made) return it->second;
    // A key set again after a delete is written, not deleted.
    if (auto gone = deleted_.find(key); gone != deleted_.end()) {
        auto node = deleted_.extract(gone);
        return values_.emplace(std::move(node.value()), Stored{}).first->second;
    }
    return values_.emplace(std::string(key), Stored{}).first->second;
}

void MemoryStore::MarkChanged(Stored& stored) {
    if (stored.changed) return;
    stored.changed = true;
    ++changedCount_;
}

template <class T>
void MemoryStore::SetSimple(std::string_view key, T value) {
    bool made = false;
    Stored& stored = Slot(key, made);
    const T* now = std::get_if<T>(&stored.value);
    // A new slot holds int 0, so without the test of made a first SetInt(key, 0) would look
    // unchanged and never be saved.
    if (!made && now && *now == value) return;  // unchanged: nothing for the next save to write
    stored.value = value;
    MarkChanged(stored);
}

void MemoryStore::SetInt(std::string_view key, int value) { SetSimple(key, value); }
void MemoryStore::SetFloat(std::string_view key, float value) { SetSimple(key, value); }

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    bool made = false;
    Stored& stored = Slot(key, made);
    if (auto* now = std::get_if<std::string>(&stored.value)) {
        if (!made && *now == value) return;
        now->assign(value);  // in the string's own storage when it fits
    } else {
        stored.value = std::string(value);
    }
    MarkChanged(stored);
}

// For a key with no pending change: replacing a changed value would clear its flag without
// lowering changedCount_.
void MemoryStore::LoadValue(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), Stored{std::move(value), false});
}

void MemoryStore::ForgetPendingChanges() {
    wipe_ = false;
    deleted_.clear();
    if (changedCount_ == 0) return;
    for (auto& [key, stored] : values_) stored.changed = false;
    changedCount_ = 0;
}

bool MemoryStore::Save() {
    ForgetPendingChanges();
    return true;
}

const char* MemoryStore::TypeName(const Value& value) {
    // The cases follow the order of the alternatives in Value, and SqliteStore stores these names
    // in its type column, so both must change together.
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

std::vector<KeyValueStore::Entry> MemoryStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, stored] : values_) {
        const Value& value = stored.value;
        std::string text;
        if (const int* i = std::get_if<int>(&value)) text = std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) text = FloatText(*f);
        else text = std::get<std::string>(value);
        out.push_back({key, TypeName(value), std::move(text)});
    }
    return out;
}

}  // namespace qv
