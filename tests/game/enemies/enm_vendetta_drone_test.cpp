// Vendetta's drones: out of reach while they circle, one bullet once they dive, what they do
// to the planet and to a ship, and waves running side by side.
#include "game/enemies/enm_vendetta_drone.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/enemies/ven_drone_wave.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "tests/game/enemies/vendetta_fixture.hpp"

namespace game::testing {
namespace {

using DroneTest = VendettaTest;

// Counts drones that dive or have dived in the half-open range from..to. The end is also held to
// the list's size, so a range past the end is allowed, and the empty test comes first so that a
// gone drone is never dereferenced.
int Attacking(const std::vector<engine::Ref<Enm_VendettaDrone>>& drones, std::size_t from,
              std::size_t to) {
    int n = 0;
    for (std::size_t i = from; i < to && i < drones.size(); ++i)
        if (!drones[i] || drones[i]->attacking) ++n;  // a gone drone had dived
    return n;
}

TEST_F(DroneTest, ACirclingDroneCannotBeShotAndADivingOneFallsToOneBullet) {
    StartFight();
    DroneCounter& boss = Counter();
    Enm_VendettaDrone& drone = MakeDrone(boss, engine::Vec3{0.0f, 9.5f, 0.0f});
    // Once the bullet below lands, the plain reference may no longer be used. This Ref reads false
    // when the drone is gone, which makes it the way to check for its death.
    const engine::Ref<Enm_VendettaDrone> ref(drone);
    EXPECT_EQ(drone.gameObject().layer, kLayerBosses);
    ASSERT_TRUE(RunUntil([&] { return drone.inOrbit; }, 2.0f));
    const MegaInt money = level().Money();

    for (int i = 0; i < 5; ++i) Shoot(drone.transform().Position());
    // Calling the handler directly makes the drone itself refuse the bullet, whether or not
    // physics reports a contact for a circling drone.
    drone.OnTriggerEnter(*bullet_);
    EXPECT_TRUE(drone.alive) << "bullets pass a circling drone";
    // The drone started 9.5 units from the origin on the bosses' layer, so a sphere of radius 14
    // on that layer's mask would be expected to find it if its collider could be hit.
    EXPECT_TRUE(
        engine::Physics::OverlapSphere(engine::Vec3{0.0f}, 14.0f, 1u << kLayerBosses).empty())
        << "nor can the autopilot lock onto it";
    EXPECT_FALSE(drone.trail->Enabled());

    drone.Attack();
    // No frame runs between Attack() and these checks, so the flag, the trail and the scale must
    // all change inside the call.
    EXPECT_TRUE(drone.attacking);
    EXPECT_TRUE(drone.trail->Enabled());
    EXPECT_FLOAT_EQ(drone.transform().LocalScale().x, 1.2f);
    Shoot(drone.transform().Position());
    EXPECT_FALSE(ref);
    EXPECT_EQ(boss.gone, 1);
    EXPECT_EQ(level().Money(), money) << "never credited";
}

TEST_F(DroneTest, ADroneReachingThePlanetDealsTwiceItsHealthUnlessTheShieldIsUp) {
    // The unshielded pass ends with the planet at zero health or less, so it comes last and no
    // other case has to start from that state.
    for (const bool shield : {true, false}) {
        StartFight();
        level().shieldActive = shield;
        const MegaInt full = level().Health();
        DroneCounter& boss = Counter();
        Enm_VendettaDrone& drone = MakeDrone(boss, engine::Vec3{0.0f, 8.5f, 0.0f}, 0.9f);
        const engine::Ref<Enm_VendettaDrone> ref(drone);
        drone.Attack();
        // The drone's disappearance is the sign that it has arrived. The health checks below mean
        // nothing before that, hence the ASSERT.
        ASSERT_TRUE(RunUntil([&] { return !ref; }, 10.0f)) << "shield " << shield;
        EXPECT_EQ(boss.gone, 1) << "it counts as gone either way";
        if (shield)
            EXPECT_EQ(level().Health(), full);
        else
            EXPECT_LE(level().Health(), MegaInt(0)) << "the planet is lost";
    }
}

TEST_F(DroneTest, ADroneRammingAShipKnocksAHitOffItAndSparesThePlanet) {
    StartFight();
    engine::GameObject& o = scene().CreateObject("ship0");
    // The ship stands at 2.5 on the y axis, between the origin and the drone's start at 8.5, so
    // the dive meets it first.
    o.transform().SetPosition(engine::Vec3{0.0f, 2.5f, 0.0f});
    auto& ship = o.AddComponent<ShipIndevidual>();
    const int hits = ship.currentHealth;
    ASSERT_GE(hits, 1);
    const MegaInt full = level().Health();
    DroneCounter& boss = Counter();
    Enm_VendettaDrone& drone = MakeDrone(boss, engine::Vec3{0.0f, 8.5f, 0.0f}, 0.9f);
    const engine::Ref<Enm_VendettaDrone> ref(drone);
    drone.Attack();
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 10.0f));
    // The ship starts with at least one hit. With one it ends at 0 and is knocked out; with two it
    // ends at 1 and stays alive.
    EXPECT_EQ(ship.currentHealth, hits - 1);
    EXPECT_EQ(ship.alive, hits > 1) << "its last hit knocks it out";
    EXPECT_EQ(level().Health(), full);
    EXPECT_EQ(boss.gone, 1);
}

TEST_F(DroneTest, ALaterWaveReleasesWhileAnEarlierOneDives) {
    StartFight();
    level().shieldActive = true;  // the drones that get through do no harm here
    DroneCounter& boss = Counter();
    // The boss is placed and turned to look down before the wave starts, because the release point
    // checked below is taken from its position and its right-hand side.
    boss.transform().SetPosition(engine::Vec3{0.0f, 11.0f, 0.0f});
    boss.transform().SetRotation(
        engine::LookRotation(engine::Vec3{0.0f, -1.0f, 0.0f}, engine::kBack));
    engine::GameObject& holder = scene().CreateObject("DroneHolder");
    VenDroneWave wave;
    wave.dronePrefab = VendettaDroneTemplate();
    wave.holder = holder;
    wave.ven = &boss;
    wave.stage = 1;
    std::vector<engine::Ref<Enm_VendettaDrone>> released;

    // Both waves append to the same list, so it has to outlive the two coroutines. The first wave
    // is done releasing before the second begins, which puts its drones at indices 0 to 5 and the
    // second's from 6 on.
    boss.StartCoroutine(VenSpawnWaveCroute(boss, wave, 0.0f, released));
    Run(3.1f);
    ASSERT_EQ(released.size(), 1u);
    const engine::Vec3 beside = boss.transform().Position() + boss.transform().Right() * 2.5f;
    EXPECT_LT(glm::length(released[0]->transform().Position() - beside), 0.5f)
        << "on the boss's right";
    Run(13.4f);
    boss.StartCoroutine(VenSpawnWaveCroute(boss, wave, 0.0f, released));
    // The first wave dives from 21 s on, one every 2.4 s; the second releases from 19.5 s
    // to 34.5 s.
    Run(10.5f);
    // The clock stands at 3.1 + 13.4 + 10.5 = 27 s. Six drones of the first wave and those of
    // 19.5, 22.5 and 25.5 s make nine, and the dives of 21, 23.4 and 25.8 s make the three
    // expected next.
    ASSERT_GE(released.size(), 9u);
    EXPECT_LT(released.size(), 12u) << "the second wave is still releasing";
    EXPECT_GE(Attacking(released, 0, 6), 3);
    EXPECT_EQ(Attacking(released, 6, released.size()), 0) << "the second wave waits its turn";

    // The planet is shielded and nobody shoots, so this waits for all twelve to dive and be
    // counted as gone, in whichever way each one ends.
    ASSERT_TRUE(RunUntil([&] { return boss.gone == 12; }, 60.0f));
    EXPECT_EQ(released.size(), 12u);
}

}  // namespace
}  // namespace game::testing
