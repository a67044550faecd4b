#pragma once
// The defences' headless game with the four gun structures as the planet's first four
// kinds, the game tick held so each test raises it, and helpers to find the projectiles a
// gun has launched and to run frames until something happens.
#include <functional>
#include <vector>

#include "defences_fixture.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/structure_projectile.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game::testing {

enum GunKind { kMachineGun, kPhotonBlaster, kFlakCannon, kMissileSilo };

class GunsTest : public DefencesTest {
protected:
    void StartGuns() {
        Start({structure_templates::MachineGun(), structure_templates::PhotonBlaster(),
               structure_templates::FlakCannon(), structure_templates::MissileSilo()});
        HoldTheTick();
    }

    template <typename S>
    S& PlaceGun(GunKind kind, int level = 1) {
        Structure* s = Place(kind, level);
        EXPECT_NE(s, nullptr);
        auto* gun = dynamic_cast<S*>(s);
        EXPECT_NE(gun, nullptr);
        return *gun;
    }

    // The projectiles of the pool, in pool order.
    template <typename B>
    static std::vector<B*> Pool(const StructureProjectile& s) {
        std::vector<B*> out;
        for (const engine::Ref<BulletStructure>& ref : s.allBullets)
            if (auto* b = dynamic_cast<B*>(ref.Get())) out.push_back(b);
        return out;
    }

    static int Flying(const StructureProjectile& s) {
        int n = 0;
        for (const engine::Ref<BulletStructure>& ref : s.allBullets)
            if (ref && ref->gameObject().ActiveSelf()) ++n;
        return n;
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // What one projectile's damage takes off an enemy: the Ark's structure factor and the
    // reactor's attack.
    MegaInt Landed(MegaInt damage) {
        return damage * MegaInt(ArkUpgradeMan::ArkUpgrades[1]) * MegaInt(spawner().reactorAttack);
    }
};

}  // namespace game::testing
