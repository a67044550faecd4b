#pragma once
// The laser wing: each shot casts a ray from the muzzle at the planet's hit zone; on a hit
// the beam grows to full width, deals its damage once and fades. A miss shows no beam and
// does no damage. A new shot cuts off the beam before it.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/wing_manager.hpp"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class WingLaser : public WingManager {
public:
    // One line renderer per gun port, in the order of gunPorts.
    std::vector<engine::Ref<engine::LineRenderer>> lRends;
    engine::Ref<engine::ParticleSystem> partHit;

    void CreateParts() override;
    void Fire() override;
    // The beam is full: sound, sparks at the point of impact and the damage.
    void FireActual(engine::Vec3 _hitPos);

private:
    engine::Routine FireLaser();
};

}  // namespace game
