#pragma once
// Kinds that exist only for the tests of the structure base: a sentry that records when it
// searches and fires, and a launcher that fires pooled projectiles. Each carries two parts
// of its own as model levels 1 and 3 (levels 0 and 2 are the base plate's stages).
#include <string>
#include <vector>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/structure.hpp"
#include "game/defences/structure_projectile.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game::testing {

class Sentry : public Structure {
public:
    int now = 0;  // the tick a test is raising
    std::vector<int> searches, shots;

    bool FindTarget(float unitsBelow, float targetDistance) override {
        searches.push_back(now);
        return Structure::FindTarget(unitsBelow, targetDistance);
    }
    void FireStructure() override { shots.push_back(now); }
};

class Launcher : public StructureProjectile {
public:
    void FireStructure() override {
        if (BulletStructure* b = NextBullet(); b && currentTarget)
            b->Activate(*currentTarget, DamagePerShot());
    }
};

// Gives `s` its two own parts, switched off, as model levels 1 and 3.
inline void AddOwnParts(Structure& s) {
    s.modelLevels.resize(4);
    for (int k : {1, 3}) {
        engine::GameObject& part = s.gameObject().CreateChild("Part" + std::to_string(k));
        part.AddComponent<engine::MeshRenderer>().mesh = engine::gen::Box(engine::Vec3{0.1f});
        part.SetActive(false);
        s.modelLevels[static_cast<std::size_t>(k)] = part;
    }
}

inline engine::Prefab SentryKind(float reloadTime = 5.0f, std::string name = "Sentry") {
    return engine::Prefab{name, [reloadTime, name](engine::GameObject& o) {
                              auto& s = o.AddComponent<Sentry>();
                              s.reloadTime = reloadTime;
                              s.payoutTime = 8.0f;
                              s.structureName = name;
                              AddOwnParts(s);
                          }};
}

// A projectile that counts what it hits.
class CountingBullet : public BulletStructure {
public:
    int hits = 0;
    void Hit(engine::Collider& col) override {
        ++hits;
        BulletStructure::Hit(col);
    }
};

// A projectile that waits where it is put: a trigger sphere on a kinematic body.
template <typename B = BulletStructure>
engine::Prefab TestShot() {
    return engine::Prefab{"TestShot", [](engine::GameObject& o) {
                              o.AddComponent<B>();
                              auto& sphere = o.AddComponent<engine::SphereCollider>();
                              sphere.radius = 0.1f;
                              sphere.isTrigger = true;
                              auto& body = o.AddComponent<engine::Rigidbody>();
                              body.isKinematic = true;
                              body.useGravity = false;
                          }};
}

inline engine::Prefab CountingShot() {
    return TestShot<CountingBullet>();
}

inline engine::Prefab LauncherKind(float reloadTime, engine::Prefab shot = TestShot()) {
    return engine::Prefab{"Launcher", [reloadTime, shot](engine::GameObject& o) {
                              auto& s = o.AddComponent<Launcher>();
                              s.reloadTime = reloadTime;
                              s.structureName = "Launcher";
                              s.bulletType = shot;
                              AddOwnParts(s);
                          }};
}

// Eight sentries, one per kind, named after their kind ("Sentry0"...).
inline std::vector<engine::Prefab> EightKinds() {
    std::vector<engine::Prefab> kinds;
    for (int k = 0; k < 8; ++k) kinds.push_back(SentryKind(5.0f, "Sentry" + std::to_string(k)));
    return kinds;
}

}  // namespace game::testing
