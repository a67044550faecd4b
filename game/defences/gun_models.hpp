#pragma once
// Building blocks of the gun structures' look (machine gun, photon blaster, flak cannon,
// missile silo) and of their projectiles: primitives merged into one mesh per part, the
// armour material that takes the upgrade textures, glow materials, and the particle
// effects of muzzles, trails and impacts. Structures are built with their up (+Y) away
// from the planet and their guns along +Z, the way a slot faces.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/material.hpp"
#include "game/fleet/fleet_look.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::gun_models {

// Tints over the upgrade texture: bright armour, gunmetal, dark fittings and the orange of
// the colony's markings.
inline const engine::Color kArmour{0.92f, 0.93f, 0.95f, 1.0f};
inline const engine::Color kGunmetal{0.34f, 0.36f, 0.41f, 1.0f};
inline const engine::Color kDark{0.18f, 0.19f, 0.23f, 1.0f};
inline const engine::Color kTrim{1.0f, 0.55f, 0.18f, 1.0f};

// A primitive at `position`, turned by Euler degrees and scaled, tinted.
engine::gen::MeshPart Place(engine::MeshPtr mesh, engine::Vec3 position,
                            engine::Vec3 euler = engine::Vec3{0.0f},
                            engine::Vec3 scale = engine::Vec3{1.0f}, engine::Color tint = kArmour);
// A cylinder of `radius` from `from` to `to` (barrels, struts, axles).
engine::gen::MeshPart Rod(float radius, engine::Vec3 from, engine::Vec3 to, engine::Color tint,
                          int segments = 14);
// The point `degrees` round the up axis at `radius`, `y` up (0° on +X, 90° on +Z).
engine::Vec3 Around(float radius, float degrees, float y);
// The point `degrees` round the forward axis at `radius`, `z` along it (0° on +X, 90° on +Y).
engine::Vec3 Across(float radius, float degrees, float z);
// The part and its mirror image across the YZ plane (x negated, yaw and roll mirrored).
void Pair(std::vector<engine::gen::MeshPart>& parts, engine::MeshPtr mesh, engine::Vec3 position,
          engine::Vec3 euler, engine::Vec3 scale, engine::Color tint);

// Shared with the fleet's look: glow materials, effect children, glow dots and sparks.
using fleet_look::AddGlow;
using fleet_look::EffectChild;
using fleet_look::GlowMaterial;
using fleet_look::SparkLook;

// A child that carries `parts` merged into one mesh in the armour. The mesh is merged once
// per `meshName` and shared by every copy of the model.
engine::GameObject& ArmourPart(engine::GameObject& parent, const std::string& name,
                               const std::string& meshName,
                               const std::vector<engine::gen::MeshPart>& parts);
// A model stage: a part like the above that starts switched off, to be switched on as the
// structure's level rises.
engine::GameObject& Stage(engine::GameObject& parent, const std::string& name,
                          const std::string& meshName,
                          const std::vector<engine::gen::MeshPart>& parts);
// A glowing mesh (emitter cores, lenses) on an effect child; the glows and particles
// below are effects too.
engine::GameObject& GlowPart(engine::GameObject& parent, const std::string& name,
                             const std::string& meshName,
                             const std::vector<engine::gen::MeshPart>& parts, engine::Color color);
// A burst of sparks on a new effect child, played when asked (impacts, muzzle flashes).
engine::ParticleSystem& AddSparks(engine::GameObject& parent, const std::string& name,
                                  const SparkLook& look);

struct TrailLook {
    engine::Color head{1.0f};
    engine::Color tail{1.0f};
    float rate = 40.0f;
    float size = 0.06f;
    float lifetime = 0.4f;
    float speed = 0.2f;  // drift of each particle
    bool playOnAwake = true;
};
// A stream of particles left behind in the world as the object moves.
engine::ParticleSystem& AddTrail(engine::GameObject& parent, const std::string& name,
                                 engine::Vec3 localPosition, const TrailLook& look);

}  // namespace game::gun_models
