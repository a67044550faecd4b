#pragma once
// Str_FlakCannon: a heavy gun on a fixed mount that fires all 25 pellets of its pool in
// one burst, each with a 25th of the shot's damage. Only its gun turns.
#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/defences/structure_projectile.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class Str_FlakCannon : public StructureProjectile {
public:
    static constexpr int bulletCount = 25;
    static constexpr float kTurnRate = 6.0f;
    static constexpr float kMuzzleForward = 0.45f;

    engine::Quat targetLocation = engine::kIdentity;  // the gun's aim
    engine::Ref<engine::GameObject> mainGun;          // "0A/0B"
    engine::Ref<engine::AudioSource> FireSource;      // the boom of a burst
    SoundRef fireSound;

    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    // The pool is always the 25 pellets of one burst.
    void Activate() override;
    void FireStructure() override;
    void Update() override;
};

}  // namespace game
