#pragma once
// A material: a shading model and named properties. The lit shader reads
//   _Color (tint; alpha below 1 blends), _MainTex (texture), _RimColor (fresnel rim
//   light, black for none), _WhiteOut (its red channel blends the surface to white),
//   _EmissionColor (added light; above 1 it blooms).
// Renderers share a material until one of them writes to it (Renderer::GetMaterial).
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

enum class ShadingModel {
    Lit,       // directional light, ambient, rim, emission
    Unlit,     // colour times texture
};

enum class BlendMode {
    Auto,      // opaque unless _Color's alpha is below 1
    Alpha,
    Additive,
};

class Material {
public:
    explicit Material(std::string name = "Material", ShadingModel shading = ShadingModel::Lit);

    std::string name;
    ShadingModel shading;
    BlendMode blend = BlendMode::Auto;
    // Draw both faces (sprites, thin shells).
    bool doubleSided = false;
    // Among transparent renderers, higher queues draw later.
    int renderQueue = 0;

    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    // Unknown properties read as black (white for _Color) with no error, like a shader default.
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, TexturePtr texture) { textures_[property] = std::move(texture); }
    TexturePtr GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
    // Texture tiling (xy) and offset (zw) of _MainTex.
    Vec4 mainTextureScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    bool Transparent() const;
    bool AdditiveBlend() const { return blend == BlendMode::Additive; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
