#pragma once
// The look of Vendetta and its drones, built from procedural meshes in the enemies' style
// (nose along +Z, top toward the camera, skinnable hull with effect children left alone).
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game::vendetta_models {

// The radius of a drone's hit sphere.
inline constexpr float kDroneRadius = 0.55f;

struct VendettaParts {
    engine::LineRenderer* beam = nullptr;
    engine::LineRenderer* beamGlow = nullptr;
    engine::ParticleSystem* impact = nullptr;
};

// The hull (spine, wings, blades and hangars) as one mesh child, engine flames, its eye,
// and the laser reaching from the prow to the planet's surface with the sparks where it
// lands.
VendettaParts AddVendettaModel(engine::GameObject& root);
// The drone's four-bladed star on `root` (seen face on, it spins in the play plane) with
// the ribbon it leaves when it dives.
engine::TrailRenderer& AddDroneModel(engine::GameObject& root);

}  // namespace game::vendetta_models
