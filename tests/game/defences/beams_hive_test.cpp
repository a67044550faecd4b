// The hive and its drones: nine drones at most, a shot whose next drone is still out sends
// nothing (the hive waits for that drone), drones orbit their target and zap it for
// DamagePerShot / 9 × their zap interval / 5 through TakeDamage, and shrink away once it is
// gone, which frees them.
#include <vector>

#include "beams_fixture.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/defences/bull_hive.hpp"
#include "game/defences/str_hive.hpp"

namespace game::testing {
namespace {

class HiveTest : public BeamsTest {
protected:
    Str_Hive& StartHive() {
        StartBeams();
        return PlaceBeam<Str_Hive>(kHive);
    }

    static std::vector<Bull_Hive*> Drones(const Str_Hive& hive) {
        std::vector<Bull_Hive*> out;
        for (const engine::Ref<BulletStructure>& ref : hive.allBullets)
            out.push_back(dynamic_cast<Bull_Hive*>(ref.Get()));
        return out;
    }
    static int Out(const Str_Hive& hive) {
        int n = 0;
        for (const Bull_Hive* d : Drones(hive)) n += d && d->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    // Ticks until the hive's next search and shot.
    static void Shoot(const Str_Hive& hive) { Ticks(hive.reloadTickCount + 1); }
};

TEST_F(HiveTest, NineDronesAndADamagePerSecondOfAFifteenthOfAShot) {
    Str_Hive& hive = StartHive();
    EXPECT_EQ(hive.allBullets.size(), static_cast<std::size_t>(Str_Hive::bulletCount));
    EXPECT_EQ(Out(hive), 0);
    EXPECT_EQ(hive.DamagePerSecond(), hive.DamagePerShot() / MegaInt(15));
}

TEST_F(HiveTest, NeverMoreThanNineDronesOutAndABusyNextDroneMeansNoShotEvenWithAnotherFree) {
    Str_Hive& hive = StartHive();
    // Each shot finds a new nearest enemy, so drone k goes for enemy k.
    std::vector<Enemy*> enemies;
    for (int shot = 0; shot < 9; ++shot) {
        enemies.push_back(
            &DrawnEnemyAt(FromStructure(hive, 8.5f - 0.5f * static_cast<float>(shot), 1.0f),
                          MegaInt(1.0e9f), 0.15f));
        Shoot(hive);
        Frames(2);
    }
    const std::vector<Bull_Hive*> drones = Drones(hive);
    for (std::size_t k = 0; k < drones.size(); ++k)
        EXPECT_EQ(drones[k]->target.Get(), enemies[k]) << "drone " << k;
    EXPECT_EQ(Out(hive), 9);
    EXPECT_EQ(hive.currentActiveBullet, 0);
    // Every drone is busy: a tenth shot is refused and the hive stays on drone 0.
    Shoot(hive);
    EXPECT_EQ(Out(hive), 9);
    EXPECT_EQ(hive.currentActiveBullet, 0);

    // Free drone 4: its target goes, it shrinks away and switches off.
    scene().Destroy(enemies[4]->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return !drones[4]->gameObject().ActiveSelf(); }, 2.0f));
    EXPECT_EQ(Out(hive), 8);

    // Drone 0 is next in turn and still busy: nothing flies, though drone 4 is free.
    Shoot(hive);
    EXPECT_TRUE(hive.currentTarget);
    EXPECT_EQ(Out(hive), 8);
    EXPECT_FALSE(drones[4]->gameObject().ActiveSelf());
    EXPECT_EQ(hive.currentActiveBullet, 0);
}

TEST_F(HiveTest, ADroneOrbitsItsTargetAndZapsEveryReloadPlusAFifthOfASecondForItsShareTimesTheArk) {
    Str_Hive& hive = StartHive();
    ArkUpgradeMan::ArkUpgrades[1] = 2.5f;
    // As large as a ship's cockpit: the drone orbits 1.5 / 1.9 from its centre.
    const float radius = 0.75f;
    Enemy& enemy =
        DrawnEnemyAt(FromStructure(hive, 3.0f, 1.0f), hive.DamagePerShot() * MegaInt(1000), radius);
    Shoot(hive);
    Bull_Hive& drone = *Drones(hive)[0];
    ASSERT_TRUE(drone.gameObject().ActiveSelf());
    EXPECT_EQ(drone.target.Get(), &enemy);
    EXPECT_GE(drone.reloadTime, 1.2f);
    EXPECT_LE(drone.reloadTime, 1.8f);
    EXPECT_EQ(drone.damage,
              hive.DamagePerShot() / MegaInt(9) * MegaInt(drone.reloadTime) / MegaInt(5));
    // The orbit: the largest extent of what is drawn of the target over 1.9.
    EXPECT_NEAR(drone.orbitDistance, 2.0f * radius / 1.9f, 0.01f);
    EXPECT_LT(glm::length(drone.transform().Position() -
                          (hive.transform().Position() + hive.transform().Forward() * 0.2f)),
              1e-4f);

    const MegaInt full = enemy.health;
    // It weaves on its way out, so it takes a while to come close enough.
    ASSERT_TRUE(FramesUntil([&] { return drone.active; }, 30.0f))
        << "the drone never reached its orbit";
    EXPECT_NEAR(glm::length(drone.transform().Position() - enemy.transform().Position()),
                drone.orbitDistance, 0.05f);
    ASSERT_TRUE(FramesUntil([&] { return enemy.health < full; }, 2.0f)) << "no zap";
    EXPECT_NEAR(Ratio(full - enemy.health, Landed(drone.damage)), 1.0f, 1e-3f);
    EXPECT_NEAR(drone.lRend->GetPosition(1).y, Bull_Hive::kZapLength, 1e-6f);

    // The next zap comes reloadTime + 0.2 s later, for the same damage.
    const MegaInt once = enemy.health;
    float waited = 0.0f;
    while (enemy.health == once && waited < 3.0f) {
        Frame();
        waited += kFrame;
    }
    EXPECT_NEAR(waited, drone.reloadTime + 0.2f, 2.5f * kFrame);
    EXPECT_NEAR(Ratio(once - enemy.health, Landed(drone.damage)), 1.0f, 1e-3f);
}

TEST_F(HiveTest, ADroneWhoseTargetIsGoneShrinksAwayAndIsFreeAgain) {
    Str_Hive& hive = StartHive();
    Enemy& first = DrawnEnemyAt(FromStructure(hive, 2.5f, 1.0f), MegaInt(1.0e9f), 0.75f);
    Shoot(hive);
    Bull_Hive& drone = *Drones(hive)[0];
    ASSERT_TRUE(FramesUntil([&] { return drone.active; }, 30.0f));
    const engine::Vec3 scaleBefore = drone.transform().LocalScale();
    scene().Destroy(first.gameObject());
    Frames(3);
    EXPECT_TRUE(drone.destroyInProgress);
    EXPECT_LT(drone.transform().LocalScale().x, scaleBefore.x);
    EXPECT_NEAR(drone.lRend->GetPosition(1).y, Bull_Hive::defaultLaserSize, 1e-6f);
    // Still out while it shrinks: the hive cannot have it yet.
    Enemy& second = DrawnEnemyAt(FromStructure(hive, 3.0f, 1.5f));
    EXPECT_FALSE(drone.Activate(second, MegaInt(1)));
    ASSERT_TRUE(FramesUntil([&] { return !drone.gameObject().ActiveSelf(); }, 1.0f));
    EXPECT_FALSE(drone.active);
    // Free: offered a new target it goes again, full size.
    EXPECT_TRUE(drone.Activate(second, MegaInt(1)));
    EXPECT_EQ(drone.transform().LocalScale(), engine::Vec3{1.0f});
    EXPECT_FALSE(drone.destroyInProgress);
}

TEST_F(HiveTest, ATargetWithNothingDrawnIsRefusedAndTheDroneStaysHome) {
    Str_Hive& hive = StartHive();
    EnemyAt(FromStructure(hive, 3.0f, 1.0f));
    Shoot(hive);
    EXPECT_TRUE(hive.currentTarget);
    EXPECT_EQ(Out(hive), 0);
    EXPECT_EQ(hive.currentActiveBullet, 0);
}

}  // namespace
}  // namespace game::testing
