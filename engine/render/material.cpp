/*
 * Looks up named properties in one map per type, with a default for names never set. Lookups use
 * find, so reading a property does not create it.
 */
#include "engine/render/material.hpp"

namespace engine {

Material::Material(std::string name, ShadingModel shading) : name(std::move(name)), shading(shading) {
    // Stored at once, so HasProperty reports _Color even on a fresh material.
    colors_["_Color"] = Color{1.0f};
}

Color Material::GetColor(const std::string& property) const {
    const auto it = colors_.find(property);
    if (it != colors_.end()) return it->second;
    return property == "_Color" ? Color{1.0f} : Color{0.0f, 0.0f, 0.0f, 1.0f};
}

float Material::GetFloat(const std::string& property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

TexturePtr Material::GetTexture(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

bool Material::Transparent() const {
    if (blend != BlendMode::Auto) return true;
    // The small margin treats an alpha just under 1, such as 0.9995, as opaque.
    return color().a < 0.999f;
}

}  // namespace engine
