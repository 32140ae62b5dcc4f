#include "engine/render/material.hpp"

#include "engine/core/log.hpp"
#include "engine/render/shader_library.hpp"

namespace qv {

Material::Material(std::string shader, RenderQueue queue) : renderQueue(queue), shader_(std::move(shader)) {
    const ShaderInfo* info = FindShader(shader_);
    if (!info) {
        Log::Warning("Material: no shader named \"" + shader_ + "\"; drawing it as \"Unlit\"");
        shader_ = "Unlit";
        info = FindShader(shader_);
    }
    for (const ShaderProperty& p : info->properties) {
        if (p.type == ShaderPropertyType::Float) floats_[p.name] = p.value.x;
        else colors_[p.name] = p.value;
    }
    UpdateOpacity();
}

void Material::UpdateOpacity() {
    const auto f = [&](std::string_view name) {
        auto it = floats_.find(name);
        return it == floats_.end() ? 1.0f : it->second;
    };
    auto c = colors_.find(std::string_view("_Color"));
    opacity_ = (c == colors_.end() ? 1.0f : c->second.a) * f("_Alpha") * f("_Dense");
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end() || colors_.find(name) != colors_.end();
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto it = floats_.find(name); it != floats_.end()) it->second = value;
    else floats_.emplace(std::string(name), value);
    if (name == "_Alpha" || name == "_Dense") UpdateOpacity();
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
    if (auto it = colors_.find(name); it != colors_.end()) it->second = value;
    else colors_.emplace(std::string(name), value);
    if (name == "_Color") UpdateOpacity();
}

glm::vec4 Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? glm::vec4(0.0f) : it->second;
}

Material& OwnMaterial::Of(std::shared_ptr<Material>& slot) {
    if (own_ && slot == own_) return *own_;
    if (own_ && own_.use_count() == 1) {
        if (slot) *own_ = *slot;  // assignment keeps the copy's identity and reuses its storage
        else *own_ = Material();
    } else {
        own_ = slot ? slot->Clone() : std::make_shared<Material>();
    }
    slot = own_;
    return *own_;
}

}  // namespace qv
