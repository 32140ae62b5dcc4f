#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/unique_serial.hpp"

namespace qv {

struct Texture;

// When a material is drawn: opaque first, then alpha-blended back to front, then additive light.
enum class RenderQueue { Opaque, Transparent, Additive };

// A shader and a bag of named float and colour properties ("_Color", "_EmissionColor", "_Alpha",
// ...). Renderers hold materials through shared pointers; objects sharing a mesh and a material
// are drawn together in one instanced call.
class Material {
public:
    // An unknown shader name keeps the material usable: it is drawn as "Unlit".
    explicit Material(std::string shader = "Lit", RenderQueue queue = RenderQueue::Opaque);

    const std::string& shader() const { return shader_; }
    RenderQueue renderQueue = RenderQueue::Opaque;
    // The queue it is drawn in: an opaque material faded below full opacity ("_Color" alpha,
    // "_Alpha", "_Dense") is blended with the transparent ones, so a fade shows.
    RenderQueue drawQueue() const {
        return renderQueue == RenderQueue::Opaque && opacity_ < 1.0f ? RenderQueue::Transparent : renderQueue;
    }
    // Optional picture (particles, UI-like sprites); not owned.
    const Texture* mainTexture = nullptr;

    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // 0 for a property the material does not have.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& value);
    // Transparent black for a property the material does not have.
    glm::vec4 GetColor(std::string_view name) const;

    // "_Color", the main colour.
    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }

    // How much of its light goes into the glow: "_Bloom" when the material has one; else all of
    // an additive or "Glow" material's and of a lit one's emission; nothing of the rest.
    float GlowWeight() const;

    // What the flat shaders (everything but "Lit" and "Glow": particles, ribbons, unlit meshes)
    // multiply a vertex's colour by: "_Color", times "_TintColor", "_EmissionColor" and "_Glow"
    // where the material has them, with "_Alpha" and "_Dense" in the alpha.
    glm::vec4 FlatTint() const;
    // Materials whose particles or ribbons draw alike once FlatTint is folded into their colours
    // (same queue, texture, fog and glow weight) share this key, and one draw.
    std::pair<uint64_t, uint64_t> FoldedKey() const;

    uint64_t id() const { return serial_.value(); }

    // A copy with its own identity (a renderer's private material).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    void UpdateOpacity();

    // Sorted by name. Flat lists, not maps: a renderer's own copy is made from a shared material
    // whenever a pooled effect is first handed out, and a list copies in one allocation.
    template <class V>
    using Properties = std::vector<std::pair<std::string, V>>;
    template <class V>
    static const V* Find(const Properties<V>& list, std::string_view name);
    template <class V>
    static void Put(Properties<V>& list, std::string_view name, const V& value);

    std::string shader_;
    float opacity_ = 1;
    Properties<float> floats_;
    Properties<glm::vec4> colors_;
    UniqueSerial serial_;
};

// A renderer's own material: on first use the slot's material is copied and the slot points at the
// copy. After the slot was given another shared material, the next use copies that one's settings
// into the same copy (its storage and its identity kept, so a renderer that switches between
// shared and own looks allocates nothing), unless something else still draws with the old copy.
class OwnMaterial {
public:
    Material& Of(std::shared_ptr<Material>& slot);

private:
    std::shared_ptr<Material> own_;
};

}  // namespace qv
