#pragma once
// A headless fight scene for Zirud and its rods: the enemies' scene with the planet in a
// level, and stand-ins for what touches the rods and the boss: a player bullet (a small
// trigger on the player bullets' layer) and a ship of the fleet (the ship's hit sphere on
// the ships' layer).
#include <cmath>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enm_zirud.hpp"
#include "game/enemies/zirud_rod.hpp"
#include "game/enemies/zirud_templates.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {

class ZirudTest : public EnemiesTest {
protected:
    void StartInLevel() {
        Start();
        HoldTheTick();
        level().SetInLevel(true);
    }

    // A rod released at `at`, circling at `speed` degrees a second.
    ZirudRod& Rod(engine::Vec3 at = {0.0f, 11.0f, 0.0f}, float speed = 0.0f,
                  float damPercent = 0.012f) {
        if (!rodTemplate_) rodTemplate_ = ZirudRodTemplate();
        engine::GameObject& o =
            scene().Instantiate(rodTemplate_, at, engine::kIdentity, &spawner().transform());
        auto& rod = *o.GetComponent<ZirudRod>();
        rod.EnemiesManInstance = &spawner();
        rod.CustomAwake(speed, damPercent);
        return rod;
    }

    // Zirud arriving as the spawner brings a story boss: facing the planet, made for the
    // current level, with its collision boxes. Just outside its orbit unless told otherwise.
    Enm_Zirud& Zirud(engine::Vec3 at = {0.0f, 11.4f, 0.0f}) {
        if (!bossTemplate_) bossTemplate_ = ZirudTemplate();
        engine::GameObject& o = scene().Instantiate(
            bossTemplate_, at, engine::LookRotation(-at, engine::kBack), &spawner().transform());
        auto& boss = *o.GetComponent<Enm_Zirud>();
        boss.EnemiesManInstance = &spawner();
        boss.CustomAwake(level().Level(), 1.0f, true);
        boss.GenerateCollider(true);
        return boss;
    }

    // Runs frames until `done` holds (at most a minute of game time); whether it did.
    template <typename Done>
    bool RunUntil(Done done, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < static_cast<int>(60.0f / dt); ++i) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }

    // The lit rod of the boss once it has settled on the ring, or null.
    static ZirudRod* LitRod(const Enm_Zirud& boss) {
        for (const auto& r : boss.rods)
            if (r && r->rodActive && r->inOrbit) return r.Get();
        return nullptr;
    }

    // Runs frames until the rod has settled on its ring.
    void Settle(const ZirudRod& rod) {
        for (int i = 0; i < 600 && !rod.inOrbit; ++i) Frame();
    }

    // A player bullet touching `target` for one physics step, then gone.
    void ShootAt(engine::Vec3 target) {
        engine::GameObject& b = Body("PlayerBullet", kLayerPlayerBullets, target, 0.1f);
        Frames(2);
        scene().Destroy(b);
        Frame();
    }

    // A ship's hit sphere at `bearing` degrees on the fleet's ring.
    engine::GameObject& ShipAt(float bearing) {
        const float r = bearing * engine::kDeg2Rad;
        return Body("Ship", kLayerShips, engine::Vec3{std::cos(r), std::sin(r), 0.0f} * 2.5f, 0.6f);
    }

    static float BearingOf(engine::Vec3 p) { return std::atan2(p.y, p.x) * engine::kRad2Deg; }

    engine::GameObject& Body(const char* name, int layer, engine::Vec3 at, float radius) {
        engine::GameObject& o = scene().CreateObject(name);
        o.layer = layer;
        o.transform().SetPosition(at);
        auto& c = o.AddComponent<engine::SphereCollider>();
        c.radius = radius;
        c.isTrigger = layer == kLayerPlayerBullets;
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return o;
    }

    // The planet's health lost to one laser shot taking `share` of its total.
    MegaInt Shot(float share) {
        return level().MaxHealth() * MegaInt(DataMan::Data().precentDamMult * share);
    }
    // How many such shots the planet has taken since it had `full` health.
    float ShotsTaken(MegaInt full, float share) {
        return ((full - level().Health()) / Shot(share)).ToFloat();
    }

    engine::Prefab rodTemplate_, bossTemplate_;
};

}  // namespace game::testing
