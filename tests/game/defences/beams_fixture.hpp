#pragma once
// The defences' headless game with all eight structure kinds on the last planet, the game
// tick held so each test raises it, for the energy structures (kinds 4 to 7): placing one,
// enemies that are also drawn (the hive's drones measure their orbit on what is drawn),
// and running frames until something happens.
#include <cmath>
#include <functional>
#include <memory>

#include "defences_fixture.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game::testing {

enum BeamKind { kTeslaArray = 4, kHive = 5, kLaserRelay = 6, kTriBeam = 7 };

class BeamsTest : public DefencesTest {
protected:
    void StartBeams() {
        Start(structure_templates::All());
        HoldTheTick();
    }

    template <typename S>
    S& PlaceBeam(BeamKind kind, int level = 1) {
        auto* s = dynamic_cast<S*>(Place(kind, level));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // An enemy as EnemyAt makes it, with a sphere of `radius` drawn on it.
    Enemy& DrawnEnemyAt(engine::Vec3 at, MegaInt health = MegaInt(1.0e9f), float radius = 0.3f) {
        Enemy& e = EnemyAt(at, health, radius);
        auto& look = e.gameObject().AddComponent<engine::MeshRenderer>();
        look.mesh = engine::gen::Sphere(radius, 12, 6);
        return e;
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // What a hit of `damage` takes off an enemy: the Ark's structure factor and the
    // reactor's attack.
    MegaInt Landed(MegaInt damage) {
        return damage * MegaInt(ArkUpgradeMan::ArkUpgrades[1]) * MegaInt(spawner().reactorAttack);
    }
    // a / b, for damage taken off a health kept in a float mantissa.
    static float Ratio(MegaInt a, MegaInt b) { return (a / b).ToFloat(); }
    // Frames for `seconds` of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
};

}  // namespace game::testing
