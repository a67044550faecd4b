#pragma once
// Shared building blocks of the enemies' look: placing primitive meshes into one part
// mesh, the hull and glow materials, and the particle effects the parts carry (engine
// flames, charge glows, sparks). Enemy models are built nose along +Z with their top
// (+Y) toward the camera, the way a ship flies in the play plane.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/material.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::enemy_look {

// Every model is authored at this size: part meshes, their ports, muzzles and nozzles.
inline constexpr float kModelScale = 1.25f;

// A primitive placed at `position`, turned by Euler degrees and scaled, tinted (the tint
// multiplies the skin).
engine::gen::MeshPart Place(engine::MeshPtr mesh, engine::Vec3 position, engine::Vec3 euler = engine::Vec3{0.0f},
                            engine::Vec3 scale = engine::Vec3{1.0f}, engine::Color tint = engine::Color{1.0f});
// The skinnable hull material every enemy part shares until it is retextured.
engine::MaterialPtr HullMaterial();
// Additive, unlit glow in `color`; above 1 it blooms.
engine::MaterialPtr GlowMaterial(const std::string& name, engine::Color color);

// Adds a mesh renderer with `parts` merged into one mesh and the hull material.
void AddHullMesh(engine::GameObject& o, const std::vector<engine::gen::MeshPart>& parts, const std::string& name);

// A point of a model as authored, at the models' size.
inline engine::Vec3 At(engine::Vec3 authored) { return authored * kModelScale; }

// Renderers on effect objects are tagged so skins and whiteout leave them alone. The
// position is as authored.
engine::GameObject& EffectChild(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition);

// A steady engine flame streaming backwards (−Z) from `localPosition`.
engine::ParticleSystem& AddFlame(engine::GameObject& parent, engine::Vec3 localPosition, engine::Color color,
                                 float size);
// A soft glowing dot (engine glow, gun tip), facing the camera.
void AddGlowDot(engine::GameObject& parent, engine::Vec3 localPosition, engine::Color color, float size);
// A burst of sparks that plays when asked (impacts, muzzle flashes).
engine::ParticleSystem& AddSparks(engine::GameObject& parent, const std::string& name, engine::Color a, engine::Color b,
                                  int count, float speed, float size);

// A mesh mirrored by a negative scale shows its inside: give the object a copy of its mesh
// with every triangle wound the other way, so the mirror shows the outside again.
void MirrorWinding(engine::GameObject& o);

}  // namespace game::enemy_look
