#pragma once
// BasicOrbit: circles the planet's centre on a great circle, `orbitSpeed` degrees per second
// about `orbitAxis`. The speed is authored ten times over and divided once on the first
// frame. Switching the orbit on picks a new random great circle at `orbitDist`; switching it
// off parks the object out of view above the field.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class BasicOrbit : public engine::Component {
public:
    // Where a switched-off orbit leaves its object.
    static constexpr engine::Vec3 kParked{0.0f, 20.0f, 0.0f};

    float orbitDist = 1.0f;
    float orbitSpeed = 0.0f;
    engine::Vec3 orbitAxis{1.0f, 0.0f, 0.0f};
    bool running = false;
    engine::Ref<engine::ParticleSystem> prtTrail;  // optional

    void OrbitActive(bool active);

    void Start() override;
    void Update() override;
};

}  // namespace game
