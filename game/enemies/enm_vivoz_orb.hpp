#pragma once
// Enm_VivozOrb: one orb of the ring that shields Vivoz. Only player bullets hurt it, four
// of them kill it, whatever a structure or powerup does; it tumbles in place and fires slow
// homing orb bullets at the planet, faster the fewer orbs of its ring remain. Shot down it
// tells its boss; killed any other way (the boss's death, clean-up) it does not.
#include <vector>

#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_base.hpp"

namespace engine {
class Component;
}

namespace game {

class IVivoz;

class Enm_VivozOrb : public Enemy {
public:
    // The VivozOrbBullet template.
    engine::Prefab bulletPrefab;
    // Seconds to the next bullet.
    float timer = 0.0f;
    // The bullets it fired that may still fly.
    std::vector<engine::Ref<Enemy>> bulletList;

    // Made for the current level without the boss bonus, tumbling, skinned as an orb, on
    // the boss layer. The boss must be a component.
    using Enemy::CustomAwake;
    void CustomAwake(IVivoz& _vivozVers);
    // The boss that raised it, while that boss lives.
    IVivoz* VivozVers() const;

    // Ignored: orbs fall only to player bullets, through the contact.
    void TakeDamage(MegaInt d) override;
    // Its bullets go with it; only a kill with credit counts toward the ring.
    void DestroyEffect(bool credit) override;
    void OnTriggerEnter(engine::Collider& col) override;
    void Update() override;

    // One orb bullet from here, heading off in a random direction of the play plane.
    void SpawnBullet();
    // The next pause between bullets for a ring with `percentDestroyed` of it shot down.
    static float NextBulletTimer(float percentDestroyed);

private:
    IVivoz* vivozVers_ = nullptr;
    engine::Ref<engine::Component> vivozLife_;
};

}  // namespace game
