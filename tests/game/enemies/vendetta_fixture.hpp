#pragma once
// A headless fight with Vendetta: the enemies' scene with the planet's body to crash into,
// a stand-in player bullet whose contacts go through the real physics, and helpers that
// make Vendetta (or a lone drone with a boss of its own) as the game makes them.
#include <functional>

#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
#include "game/core/play_field.hpp"
#include "game/enemies/enm_vendetta.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/i_ven.hpp"
#include "game/enemies/vendetta_templates.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {

// A boss that only counts the drones it hears of.
class DroneCounter : public Enemy, public IVen {
public:
    int gone = 0;
    void VenDroneDestroyed() override { ++gone; }
};

class VendettaTest : public EnemiesTest {
protected:
    // Two fixed steps a frame, so a bullet put on a target meets it within the frame.
    static constexpr float kDt = 0.04f;
    static inline const engine::Vec3 kParked{0.0f, 0.0f, 60.0f};

    void StartFight() {
        app_.reset();  // a case of a table starts a fresh game
        Start();
        engine::GameObject& body = scene().CreateObject("PlanetBody");
        body.layer = kLayerPlanetBody;
        auto& c = body.AddComponent<engine::SphereCollider>();
        c.radius = kHomePlanetRadius;
        c.isTrigger = true;
        engine::GameObject& bullet = scene().CreateObject("PlayerBullet");
        bullet.layer = kLayerPlayerBullets;
        bullet.transform().SetPosition(kParked);
        auto& b = bullet.AddComponent<engine::SphereCollider>();
        b.radius = 0.15f;
        b.isTrigger = true;
        bullet_ = &b;
        level().SetInLevel(true);
        DataMan::Data().precentDamMult = 1.0f;
    }

    // Vendetta as the spawner makes a story boss, at `at` facing the planet.
    Enm_Vendetta& MakeVendetta(engine::Vec3 at = {0.0f, 11.5f, 0.0f}) {
        engine::GameObject& o =
            scene().Instantiate(VendettaTemplate(), at, engine::LookRotation(-at, engine::kBack),
                                &spawner().transform());
        auto& boss = *o.GetComponent<Enm_Vendetta>();
        boss.EnemiesManInstance = &spawner();
        boss.CustomAwake(level().Level(), 1.0f, true);
        boss.GenerateCollider(true);
        spawner().otherEnemiesList.emplace_back(&boss);
        return boss;
    }

    // Vendetta already in orbit in `stage` with no drone out: vulnerable, laser armed.
    Enm_Vendetta& VulnerableVendetta(int stage, engine::Vec3 at = {0.0f, 10.9f, 0.0f}) {
        Enm_Vendetta& boss = MakeVendetta(at);
        boss.inOrbit = true;
        boss.stage = stage;
        boss.waveActive = false;
        boss.SetInvin(false);
        return boss;
    }

    DroneCounter& Counter() {
        auto& host =
            scene().CreateObject("Counter", &spawner().transform()).AddComponent<DroneCounter>();
        host.EnemiesManInstance = &spawner();
        return host;
    }

    // A drone released at `at` as a wave releases it, reporting to `boss`.
    Enm_VendettaDrone& MakeDrone(DroneCounter& boss, engine::Vec3 at, float diveRate = 0.3f) {
        engine::GameObject& o = scene().Instantiate(VendettaDroneTemplate(), at, engine::kIdentity,
                                                    &spawner().transform());
        auto& drone = *o.GetComponent<Enm_VendettaDrone>();
        drone.ven = &boss;
        drone.EnemiesManInstance = &spawner();
        drone.CustomAwake(diveRate);
        return drone;
    }

    // One player bullet meeting whatever is at `target` through the physics: put there for
    // a frame, then taken away again.
    void Shoot(engine::Vec3 target) {
        bullet_->transform().SetPosition(target);
        Frame(kDt);
        bullet_->transform().SetPosition(kParked);
        Frame(kDt);
    }

    // Runs frames until `done` holds or `seconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (done()) return true;
            Frame(kDt);
        }
        return done();
    }
    void Run(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    engine::SphereCollider* bullet_ = nullptr;
};

}  // namespace game::testing
