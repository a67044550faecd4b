#pragma once
// The energy looks of the tesla array, hive, laser relay and tri-beam, on top of the
// structures' shared armour and glow parts (gun_models): soft-edged beam materials,
// crackling lightning, sparks that gather into a lens, and impact flashes.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game::beam_models {

// Energy colours of the four kinds (above 1 they bloom).
inline const engine::Color kTeslaBlue{0.55f, 0.8f, 1.0f, 1.0f};
inline const engine::Color kHiveAmber{1.0f, 0.72f, 0.2f, 1.0f};
inline const engine::Color kRelayRed{1.0f, 0.25f, 0.3f, 1.0f};
inline const engine::Color kTriViolet{0.75f, 0.45f, 1.0f, 1.0f};
// Copper of the coils and the hive's honey-gold shell.
inline const engine::Color kCopper{0.95f, 0.58f, 0.3f, 1.0f};
inline const engine::Color kHoney{1.0f, 0.8f, 0.42f, 1.0f};

// Additive and unlit, bright along a beam's middle and soft at its edges; `color` above 1
// blooms.
engine::MaterialPtr BeamMaterial(const std::string& name, engine::Color color);

// A beam drawn in its object's own space from the origin along +Z, tagged "Effect", with
// no width and no length until its owner draws it.
engine::LineRenderer& AddBeam(engine::GameObject& parent, const std::string& name,
                              engine::Vec3 localPosition, engine::Color core, engine::Color edge,
                              float brightness);

struct CrackleLook {
    engine::Color a{1.0f};
    engine::Color b{1.0f};
    float radius = 0.05f;  // where the arcs start
    float reach = 1.0f;    // their speed outwards
    float size = 0.03f;
    float rate = 50.0f;
    bool playOnAwake = true;
};
// Short, fast, stretched sparks leaping off a point all round: electricity.
engine::ParticleSystem& AddCrackle(engine::GameObject& parent, const std::string& name,
                                   engine::Vec3 localPosition, const CrackleLook& look);

// Sparks born on a disc across the object's forward axis that rush into its centre, in the
// object's own space (they follow a turning lens). Not playing until asked.
engine::ParticleSystem& AddConverge(engine::GameObject& parent, const std::string& name,
                                    engine::Vec3 localPosition, engine::Color color, float radius);

// A soft core that keeps glowing while its system plays and fades a moment after it stops.
engine::ParticleSystem& AddGlowCore(engine::GameObject& parent, const std::string& name,
                                    engine::Color color, float size);

// One bright flash that swells and fades (an impact).
engine::ParticleSystem& AddFlash(engine::GameObject& parent, const std::string& name,
                                 engine::Color color, float size);

}  // namespace game::beam_models
