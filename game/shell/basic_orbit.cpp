#include "game/shell/basic_orbit.hpp"

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"

namespace game {

namespace {
// The planet sits at the world's origin.
constexpr engine::Vec3 kPlanetCentre{0.0f};
}  // namespace

void BasicOrbit::Start() {
    OrbitActive(true);
    orbitSpeed /= 10.0f;
}

void BasicOrbit::Update() {
    if (!running) return;
    transform().RotateAround(kPlanetCentre, orbitAxis, engine::Time::deltaTime * orbitSpeed);
}

void BasicOrbit::OrbitActive(bool active) {
    engine::Transform& t = transform();
    if (active) {
        // A random point on the sphere, moving along the great circle through it.
        t.SetPosition(kPlanetCentre);
        TovikLibrary::RotateRandom(t);
        t.SetPosition(kPlanetCentre + t.Up() * orbitDist);
        orbitAxis = t.Right();
        if (prtTrail) prtTrail->Play();
    } else {
        if (prtTrail) prtTrail->Stop();
        t.SetPosition(kParked);
    }
    running = active;
}

}  // namespace game
