#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

// Nodes of a node-based map (std::map, std::unordered_map) made ahead and reused: a map whose
// keys come and go as the bird flies on (the sky's cells, its galaxy segments) then asks the heap
// for a node only at a new high water.
template <class Map>
class MapNodeSpares {
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    // Makes count spare nodes now; keyOf(i) gives each a distinct stand-in key, replaced when used.
    template <class KeyOf>
    void Make(size_t count, KeyOf keyOf) {
        nodes_.reserve(nodes_.size() + count);
        Map made;
        for (size_t i = 0; i < count; ++i) made.emplace(keyOf(i), Value());
        while (!made.empty()) nodes_.push_back(made.extract(made.begin()));
    }

    // Adds key (not in the map yet) with its value, in a spare node while there is one.
    void Insert(Map& map, const Key& key, Value value) {
        if (nodes_.empty()) {
            map.emplace(key, std::move(value));
            return;
        }
        typename Map::node_type node = std::move(nodes_.back());
        nodes_.pop_back();
        node.key() = key;
        node.mapped() = std::move(value);
        map.insert(std::move(node));
    }

    // Takes an entry out of the map, keeping its node for a later Insert.
    void Erase(Map& map, typename Map::const_iterator at) { nodes_.push_back(map.extract(at)); }
    void Erase(Map& map, const Key& key) {
        if (typename Map::node_type node = map.extract(key)) nodes_.push_back(std::move(node));
    }

private:
    std::vector<typename Map::node_type> nodes_;
};

}  // namespace qv
