#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

class Engine;
class GameObject;

// An instantiation of a path nobody registered.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Templates by resource path: a builder makes the whole object tree of one path.
class Resources {
public:
    using Builder = std::function<GameObject*(Engine&)>;

    void Register(std::string path, Builder builder);
    bool Has(std::string_view path) const;
    // Builds the tree; throws ResourceError naming the path if none is registered.
    GameObject* Build(Engine& engine, std::string_view path) const;
    const std::map<std::string, Builder, std::less<>>& all() const { return builders_; }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace qv
