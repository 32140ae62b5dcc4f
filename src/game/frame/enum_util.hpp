#pragma once
#include <map>
#include <string>
#include <string_view>

namespace qv {

// One member of an enumeration with its name and the text attached to it (a resource path or a
// description); an empty description means none is attached.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
    std::string_view description = {};
};

// Specialised next to each enumeration that needs names or descriptions:
//   template <> struct EnumMembers<MyEnum> { static constexpr std::array<EnumMember<MyEnum>, N> list{...}; };
template <class E>
struct EnumMembers;

struct EnumUtil {
    // The member's name; a value that names no member reads as its number.
    template <class E>
    static std::string GetEnumName(E value) {
        for (const auto& m : EnumMembers<E>::list) {
            if (m.value == value) return std::string(m.name);
        }
        return std::to_string(static_cast<long long>(value));
    }

    // The text attached to the member, else its name.
    template <class E>
    static std::string GetEnumDescription(E value) {
        for (const auto& m : EnumMembers<E>::list) {
            if (m.value == value) return std::string(m.description.empty() ? m.name : m.description);
        }
        return std::to_string(static_cast<long long>(value));
    }

    template <class E>
    static std::map<E, std::string> EnumToDict() {
        std::map<E, std::string> out;
        for (const auto& m : EnumMembers<E>::list) out.emplace(m.value, GetEnumDescription(m.value));
        return out;
    }
};

}  // namespace qv
