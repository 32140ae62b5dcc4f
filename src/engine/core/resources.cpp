/*
 * Keeps one builder function per path and runs it on request to create that path's object tree.
 */
#include "engine/core/resources.hpp"

#include "engine/core/engine.hpp"

namespace qv {

// Registering a path again replaces its earlier builder.
void Resources::Register(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }

bool Resources::Has(std::string_view path) const { return builders_.find(path) != builders_.end(); }

GameObject* Resources::Build(Engine& engine, std::string_view path) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) throw ResourceError("no template registered for resource path \"" + std::string(path) + "\"");
    return it->second(engine);
}

}  // namespace qv
