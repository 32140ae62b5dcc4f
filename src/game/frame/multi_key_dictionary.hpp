#pragma once
#include <map>

namespace qv {

// A map of maps: indexing with an outer key creates its inner map when missing.
template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    std::map<K2, V>& operator[](const K1& k1) { return maps_[k1]; }
    bool ContainsKey(const K1& k1, const K2& k2) const {
        auto it = maps_.find(k1);
        return it != maps_.end() && it->second.count(k2) != 0;
    }

private:
    std::map<K1, std::map<K2, V>> maps_;
};

}  // namespace qv
