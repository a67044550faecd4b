// The self-playing game and augment orbs: which orb is worth turning for, and in a level
// the autopilot turning a gun onto a live orb and shooting it, but not while the planet
// is in danger.
#include "game/fleet/orb_hunt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/loot/augment_orb.hpp"
#include "game/loot/loot_templates.hpp"
#include "tests/game/fleet/fleet_fixture.hpp"

namespace game::testing {
namespace {

using engine::Vec3;

struct HuntCase {
    const char* name;
    std::vector<orb_hunt::Orb> orbs;
    float healthShare;
    int expected;  // index of the orb hunted, −1 for none
};

TEST(OrbHunt, GoesForTheReachableOrbNearestAGunUnlessThePlanetIsInDanger) {
    // One gun pointing up (+Y), turning 90 degrees a second, reaching 14 from the centre.
    const orb_hunt::Orb ahead{Vec3{1.0f, 6.0f, 0.0f}, true, 5.0f};
    const orb_hunt::Orb aside{Vec3{6.0f, 0.0f, 0.0f}, true, 5.0f};
    const orb_hunt::Orb behind{Vec3{0.0f, -6.0f, 0.0f}, true, 5.0f};
    const HuntCase cases[] = {
        {"nearest of two", {aside, ahead}, 1.0f, 1},
        {"one aside", {aside}, 0.5f, 0},
        {"still growing", {{Vec3{1.0f, 6.0f, 0.0f}, false, 0.0f}}, 1.0f, -1},
        {"out of reach", {{Vec3{0.0f, 20.0f, 0.0f}, true, 5.0f}}, 1.0f, -1},
        {"fades before the turn", {{Vec3{0.0f, -6.0f, 0.0f}, true, 1.5f}}, 1.0f, -1},
        {"behind but in time", {behind}, 1.0f, 0},
        {"planet in danger", {ahead}, 0.3f, -1},
        {"none", {}, 1.0f, -1},
    };
    for (const HuntCase& c : cases) {
        SCOPED_TRACE(c.name);
        const orb_hunt::Fleet fleet{{Vec3{0.0f, 1.0f, 0.0f}}, 90.0f, c.healthShare, 14.0f};
        const auto chosen = orb_hunt::Choose(c.orbs, fleet);
        EXPECT_EQ(chosen ? static_cast<int>(*chosen) : -1, c.expected);
    }
}

class OrbHuntInLevel : public FleetTest {
protected:
    AugmentOrb& DropOrb(Vec3 at, int augment) {
        engine::GameObject& o =
            scene().Instantiate(loot_templates::AugmentOrb(), at, engine::kIdentity, nullptr);
        auto& orb = *o.GetComponent<AugmentOrb>();
        orb.augIndex = augment;
        orb.wMan = &weapon();
        return orb;
    }
};

TEST_F(OrbHuntInLevel, TheRingTurnsOntoALiveOrbAndShootsIt) {
    Start({}, true);
    EnterLevel();
    EnemyStandIn(Vec3{-1.0f, 7.0f, 0.0f});  // right ahead of ship 0, where it would fight
    DropOrb(Vec3{6.0f, -5.0f, 0.0f}, WeaponMan::tripleShot);
    int frames = 0;
    while (!weapon().AugmentActive(WeaponMan::tripleShot) && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(weapon().AugmentActive(WeaponMan::tripleShot)) << "never shot the orb";
    Frames(60);
    EXPECT_FALSE(controls().aimPoint) << "back to the enemies once the orb is taken";
}

TEST_F(OrbHuntInLevel, WithThePlanetInDangerTheEnemiesComeFirst) {
    Start({}, true);
    EnterLevel();
    LevelMan::instance->SetHealth(LevelMan::instance->MaxHealth() * MegaInt(0.2f));
    EnemyStandIn(Vec3{-1.0f, 7.0f, 0.0f});
    DropOrb(Vec3{6.0f, -5.0f, 0.0f}, WeaponMan::tripleShot);
    Frames(120);
    EXPECT_FALSE(controls().aimPoint);
    EXPECT_FALSE(weapon().AugmentActive(WeaponMan::tripleShot));
}

}  // namespace
}  // namespace game::testing
