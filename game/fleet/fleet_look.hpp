#pragma once
// Building blocks of the fleet's look: primitives placed into one merged mesh, the glow
// materials of flames, bullets and markers, and the particle effects they carry. Ship
// models are built nose along +Z with their top (+Y) toward the camera, the way a ship of
// the ring faces outward in the play plane.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/material.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::fleet_look {

// A primitive at `position`, turned by Euler degrees and scaled, tinted (the tint
// multiplies the hull texture).
engine::gen::MeshPart Place(engine::MeshPtr mesh, engine::Vec3 position,
                            engine::Vec3 euler = engine::Vec3{0.0f},
                            engine::Vec3 scale = engine::Vec3{1.0f},
                            engine::Color tint = engine::Color{1.0f});
// The parts merged once per name and shared by every copy.
engine::MeshPtr MergedMesh(const std::string& name,
                           const std::vector<engine::gen::MeshPart>& parts);
// Additive, unlit, double-sided glow; colours above 1 bloom.
engine::MaterialPtr GlowMaterial(const std::string& name, engine::Color color);

// A child tagged "Effect": recolouring, retexturing and whiteout leave it alone, and a
// knocked-out ship hides it.
engine::GameObject& EffectChild(engine::GameObject& parent, const std::string& name,
                                engine::Vec3 localPosition = engine::Vec3{0.0f});
// A soft dot facing the camera.
void AddGlow(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition,
             engine::Color color, float size);

struct FlameLook {
    engine::Color color{1.0f};
    engine::Color tail{1.0f, 0.3f, 0.1f, 1.0f};  // the colour a particle fades to
    float size = 0.12f;
    float speed = 2.0f;
    float lifetime = 0.25f;
    float rate = 40.0f;
    float spread = 8.0f;  // cone angle in degrees
};
// A flame streaming along the object's forward axis, simulated in the world so it trails.
engine::ParticleSystem& AddFlame(engine::GameObject& o, const FlameLook& look);

struct SparkLook {
    engine::Color a{1.0f};
    engine::Color b{1.0f};
    int count = 12;
    float speed = 4.0f;
    float size = 0.1f;
    float lifetime = 0.35f;
};
// A burst of sparks that plays when asked.
engine::ParticleSystem& AddSparks(engine::GameObject& o, const SparkLook& look);

}  // namespace game::fleet_look
