#pragma once
// The models of Vivoz and its orbs: merged procedural meshes in the skinnable hull
// material, with the glows, auras and trails that go with them (tagged "Effect", so skins
// and the white flash leave them alone).
namespace engine {
class GameObject;
}

namespace game::vivoz_models {

// Vivoz's model as the child "Hull": a flattened faceted body inside a ring like its orbs',
// two mandibles reaching for the planet, a crest of spines behind, a burning eye and engines.
void AddVivozModel(engine::GameObject& root);
// The burning attack as the inactive child "Fire" at the mandibles: a jet of flame to the
// planet's surface from Vivoz's orbit, a white-hot core beam and embers where it strikes.
engine::GameObject& AddFireEffect(engine::GameObject& root);
// A spiked crystal ball with a band round its middle and a hot core, on the child "Model".
void AddOrbModel(engine::GameObject& root);
// A smooth bead with a bright halo and a fading trail; on `root` itself, so the bead is
// what is left of it when it pops.
void AddOrbBulletModel(engine::GameObject& root);

}  // namespace game::vivoz_models
