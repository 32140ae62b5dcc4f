/*
 * Keeps a material's settings in two lists, one of floats and one of colours, and derives from
 * them what drawing needs: opacity, glow weight, tint and a key for joining draws. The constructor
 * fills the lists from the shader's declared defaults; later writes go through Put and reads
 * through Find. Opacity is cached, so a setter that touches one of its inputs has to refresh it.
 * OwnMaterial hands out a private copy and points the caller's slot at it.
 */
#include "engine/render/material.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/render/shader_library.hpp"

namespace qv {

namespace {
// Orders a sorted property list by name.
constexpr auto kByName = [](const auto& property, std::string_view name) { return property.first < name; };
}  // namespace

// A binary search that gives null for an absent name. The pointer leads into the list, so it must
// not be kept across a Put, which may move the entries.
template <class V>
const V* Material::Find(const Properties<V>& list, std::string_view name) {
    auto it = std::lower_bound(list.begin(), list.end(), name, kByName);
    return it != list.end() && it->first == name ? &it->second : nullptr;
}

// Inserting at the lower bound keeps the list sorted and each name unique, which Find relies on.
template <class V>
void Material::Put(Properties<V>& list, std::string_view name, const V& value) {
    auto it = std::lower_bound(list.begin(), list.end(), name, kByName);
    if (it != list.end() && it->first == name) it->second = value;
    else list.emplace(it, std::string(name), value);
}

Material::Material(std::string shader, RenderQueue queue) : renderQueue(queue), shader_(std::move(shader)) {
    const ShaderInfo* info = FindShader(shader_);
    if (!info) {
        Log::Warning("Material: no shader named \"" + shader_ + "\"; drawing it as \"Unlit\"");
        // The shader library has to keep an "Unlit" entry, since info is dereferenced below.
        shader_ = "Unlit";
        info = FindShader(shader_);
    }
    // Counting the floats first lets both lists reserve their size once: 5 properties with 2
    // floats need room for 2 and 3.
    const auto floats = std::count_if(info->properties.begin(), info->properties.end(),
                                      [](const ShaderProperty& p) { return p.type == ShaderPropertyType::Float; });
    floats_.reserve(size_t(floats));
    colors_.reserve(info->properties.size() - size_t(floats));
    for (const ShaderProperty& p : info->properties) {
        if (p.type == ShaderPropertyType::Float) Put(floats_, p.name, p.value.x);
        else Put(colors_, p.name, p.value);
    }
    UpdateOpacity();
}

void Material::UpdateOpacity() {
    const auto f = [&](std::string_view name) {
        const float* v = Find(floats_, name);
        return v ? *v : 1.0f;
    };
    const glm::vec4* c = Find(colors_, "_Color");
    opacity_ = (c ? c->a : 1.0f) * f("_Alpha") * f("_Dense");
}

bool Material::HasProperty(std::string_view name) const { return Find(floats_, name) || Find(colors_, name); }

void Material::SetFloat(std::string_view name, float value) {
    Put(floats_, name, value);
    if (name == "_Alpha" || name == "_Dense") UpdateOpacity();
}

float Material::GetFloat(std::string_view name) const {
    const float* v = Find(floats_, name);
    return v ? *v : 0.0f;
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
    Put(colors_, name, value);
    if (name == "_Color") UpdateOpacity();
}

glm::vec4 Material::GetColor(std::string_view name) const {
    const glm::vec4* v = Find(colors_, name);
    return v ? *v : glm::vec4(0.0f);
}

float Material::GlowWeight() const {
    // An explicit "_Bloom" wins over the rules below, even when it is 0.
    if (const float* bloom = Find(floats_, "_Bloom")) return *bloom;
    if (drawQueue() == RenderQueue::Additive || shader_ == "Glow") return 1;
    if (shader_ == "Lit") {
        // The weight is all or nothing: however faint the emission, a positive sum gives 1, while
        // black or a "_Glow" of 0 gives 0.
        const glm::vec3 emission = glm::vec3(GetColor("_EmissionColor")) * GetFloat("_Glow");
        return emission.r + emission.g + emission.b > 0 ? 1.0f : 0.0f;
    }
    return 0;
}

glm::vec4 Material::FlatTint() const {
    glm::vec4 tint = GetColor("_Color");
    if (const glm::vec4* c = Find(colors_, "_TintColor")) tint *= *c;
    if (const glm::vec4* c = Find(colors_, "_EmissionColor")) tint *= *c;
    // Glow scales red, green and blue only, so a brighter material does not become more opaque.
    if (const float* glow = Find(floats_, "_Glow")) tint *= glm::vec4(glm::vec3(*glow), 1);
    const float* alpha = Find(floats_, "_Alpha");
    const float* dense = Find(floats_, "_Dense");
    tint.a *= (alpha ? *alpha : 0.0f) * (dense ? *dense : 1.0f);
    return tint;
}

std::pair<uint64_t, uint64_t> Material::FoldedKey() const {
    const uint64_t weight = std::bit_cast<uint32_t>(GlowWeight());
    const uint64_t queue = uint64_t(drawQueue());
    const uint64_t noFog = HasProperty("_NoFog") ? 1 : 0;
    // The queue is at most 2 and fits in bits 1 and 2, below the weight's 32 bits. Weight 1
    // (0x3F800000), Additive and no fog pack into 0x3F80000005.
    return {uint64_t(reinterpret_cast<uintptr_t>(mainTexture)), weight << 8 | queue << 1 | noFog};
}

Material& OwnMaterial::Of(std::shared_ptr<Material>& slot) {
    if (own_ && slot == own_) return *own_;
    // The slot no longer holds the copy at this point, so a count of 1 means nobody else does and
    // it can be overwritten.
    if (own_ && own_.use_count() == 1) {
        if (slot) *own_ = *slot;  // assignment keeps the copy's identity and reuses its storage
        else *own_ = Material();
    } else {
        // On first use, or while another holder keeps the old copy, a new one is made so that
        // holder's look does not change.
        own_ = slot ? slot->Clone() : std::make_shared<Material>();
    }
    slot = own_;
    return *own_;
}

}  // namespace qv
