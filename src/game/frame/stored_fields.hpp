#pragma once
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "game/frame/store_manager.hpp"

namespace qv {

// One stored value of a persistent owner, described once: its key, its member (whose type says
// how it is stored: integer, boolean as 1/0, float), the value an absent key reads as and the
// value of a cleared game. The owner's read, save and clear all come from its list.
template <class Owner>
struct StoredField {
    using Member = std::variant<int Owner::*, bool Owner::*, float Owner::*>;
    std::string_view key;
    Member member;
    float absent = 0;
    float cleared = 0;
};

template <class Owner>
void ReadFields(Owner& owner, std::span<const StoredField<Owner>> fields) {
    const KeyValueStore& store = StoreManager::instance().store();
    for (const StoredField<Owner>& f : fields) {
        std::visit(
            [&](auto member) {
                auto& value = owner.*member;
                using T = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<T, float>) value = store.GetFloat(f.key, f.absent);
                else if constexpr (std::is_same_v<T, bool>) value = store.GetInt(f.key, f.absent == 1 ? 1 : 0) == 1;
                else value = store.GetInt(f.key, int(f.absent));
            },
            f.member);
    }
}

// Writes every field; the owner then saves once.
template <class Owner>
void WriteFields(const Owner& owner, std::span<const StoredField<Owner>> fields) {
    StoreManager& s = StoreManager::instance();
    for (const StoredField<Owner>& f : fields) {
        std::visit(
            [&](auto member) {
                const auto& value = owner.*member;
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, float>) s.SetFloat(f.key, value);
                else if constexpr (std::is_same_v<T, bool>) s.SetSetting(f.key, value);
                else s.SetInt(f.key, value);
            },
            f.member);
    }
}

template <class Owner>
void ClearFields(Owner& owner, std::span<const StoredField<Owner>> fields) {
    for (const StoredField<Owner>& f : fields) {
        std::visit(
            [&](auto member) {
                auto& value = owner.*member;
                using T = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>) value = f.cleared == 1;
                else value = T(f.cleared);
            },
            f.member);
    }
}

}  // namespace qv
