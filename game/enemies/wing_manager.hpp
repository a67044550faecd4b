#pragma once
// WingManager: the wing set of an assembled ship, which is also its weapon. It copies its
// wing model onto each of the cockpit's "WingPort"s (with a mirrored twin), finds the
// muzzles ("GunPort") and counts down on the game tick; while the ship is in orbit it
// fires at the planet. The kinds of weapon derive from it.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/core/mega_int.hpp"
#include "game/enemies/enemy_part.hpp"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class WingManager : public EnemyPart {
public:
    // The wing model copied onto each wing port.
    engine::Prefab specificObject;
    // One shot about every 100 / fireRate ticks.
    int fireRate = 10;
    // The wing's own sound source and the shot it plays.
    engine::Ref<engine::AudioSource> FireSource;
    SoundRef fireSound;
    int fireRateActual = 10;
    float fireTick = 0.0f;
    MegaInt damagePerShot;
    // The muzzles, in hierarchy order.
    std::vector<engine::Ref<engine::GameObject>> gunPorts;
    int gunPortIndex = 0;

    // Finds the sound source, builds the wings, and derives the damage from the cockpit's
    // health: maxHealth × 1.1 / fireRate.
    void CustomAwake(Enemy& e) override;
    void CreateParts() override;
    // Every game tick: count down and fire while in orbit.
    virtual void StructureTick();
    // Moves on to the next muzzle; the kinds add the shot itself.
    virtual void Fire();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The fire source at the effect volume and a pitch in [0.8, 1.2].
    void PlayFireSource();
    engine::Transform* CurrentGunPort() const;

private:
    engine::EventToken tickToken_ = 0;
};

}  // namespace game
