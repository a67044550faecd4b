#pragma once
// Puts the player's fleet into the main scene: on the "Fleet" object the thrusters, the
// ring of ships, the weapon and the controls, with their content; the fleet's bullet pool
// under "Effects/Temp/FleetBullets"; the on-screen controls under "HudCanvas/HUD"; the
// boundary's behaviour on "Boundary"; the level tally, and the self-play of --autoplay.
// Call it after the level controller, the spawner and the interface are built.
namespace engine {
class Scene;
}

namespace game {

void BuildFleet(engine::Scene& scene);

}  // namespace game
