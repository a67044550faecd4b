#pragma once
// One wave of Vendetta's drones, as Vendetta and Vivoz Reborn both send them: after its
// delay and three seconds more, six drones are released beside the boss three seconds
// apart; then one of them at random is launched at the planet every 1.8 + 0.6 × stage
// seconds until all have gone. A wave's last release is shortened by its delay, so the
// waves of a stage, started a little apart, begin their dives together.
#include <string>
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/routine.hpp"

namespace engine {
class GameObject;
}

namespace game {

class Enemy;
class Enm_VendettaDrone;
class IVen;

struct VenDroneWave {
    static constexpr int waveSize = 6;
    static constexpr float releaseInterval = 3.0f;

    engine::Prefab dronePrefab;
    engine::Ref<engine::GameObject> holder;  // parent of the drones
    engine::Ref<IVen> ven;                   // the boss the drones report to
    std::string releaseSound;                // played as each drone leaves the boss
    float sideOffset = 2.5f;                 // released this far along the boss's right axis
    int stage = 1;

    // The share of its distance a diving drone covers per second: later stages dive slower.
    static float DiveRate(int stage) { return 0.38f - 0.055f * static_cast<float>(stage); }
    // Seconds between two launches of a wave.
    static float LaunchInterval(int stage) { return 1.8f + 0.6f * static_cast<float>(stage); }
};

// The wave routine; run it on the boss so that the boss's death stops it. Every drone made
// is also added to `released`, which must live as long as the routine.
engine::Routine VenSpawnWaveCroute(Enemy& boss, VenDroneWave wave, float delay,
                                   std::vector<engine::Ref<Enm_VendettaDrone>>& released);

}  // namespace game
