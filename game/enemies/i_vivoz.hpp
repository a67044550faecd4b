#pragma once
// IVivoz: how the orbs of a Vivoz ring and their bullets reach the boss that raised them
// (Vivoz, and later Vivoz Reborn) without knowing which boss it is. Implemented by
// components only, so an orb can tell when its boss is gone.
namespace engine {
class GameObject;
}

namespace game {

class IVivoz {
public:
    // An orb of the current ring was shot down.
    virtual void VivozOrbDestroyed() = 0;
    // The parent of every orb bullet; going with the boss, it takes the bullets along.
    virtual engine::GameObject* OrbBulletHolder() const = 0;
    virtual void SetOrbBulletHolder(engine::GameObject* holder) = 0;
    // The share of the current ring shot down: the survivors fire faster as it grows.
    virtual float OrbPercentDestroyed() const = 0;
    virtual void SetOrbPercentDestroyed(float share) = 0;

protected:
    ~IVivoz() = default;
};

}  // namespace game
