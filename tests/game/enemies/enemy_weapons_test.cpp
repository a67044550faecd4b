// Enemy wing weapons and bullets: pool sizes, the firing cadence on the tick and the orbit
// gate, lasers that hit and miss, and bullets that only hurt through the hit zone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/line_renderer.hpp"
#include "game/enemies/bullet_enemy.hpp"
#include "game/enemies/wing_laser.hpp"
#include "game/enemies/wing_projectile.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

class Weapons : public EnemiesTest {
protected:
    // A ship held in place whose wing fires at fireRate 10 (a shot every eleventh tick),
    // on ticks the test raises itself.
    AssembledShip TenRateShip(Wing w, Cockpit c = kDart, engine::Vec3 at = {0.0f, 6.0f, 0.0f}) {
        HoldTheTick();
        AssembledShip ship = Ship(c, w, kSpark, 0, at, [](WingManager& wing) { wing.fireRate = 10; });
        if (ship.tail) ship.tail->SetEnabled(false);
        return ship;
    }
    void InLevel() { level().SetInLevel(true); }
};

struct PoolCase {
    Wing wing;
    int expected;
    const char* what;
};

TEST_F(Weapons, PoolSizesAtFireRateTenAreThreeFourAndThreeTimesThePellets) {
    Start();
    const PoolCase cases[] = {
        {kNeedle, 3, "projectile: 10 / 4 = 2, raised to 3"},
        {kBuzz, 4, "gatling: twice 2"},
        {kScatter, 12, "shotgun: 2 x 4 pellets x 1.5"},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AssembledShip ship = TenRateShip(c.wing);
        auto* wing = dynamic_cast<WingProjectile*>(ship.wing);
        ASSERT_TRUE(wing);
        EXPECT_EQ(static_cast<int>(wing->allBullets.size()), c.expected);
        ASSERT_TRUE(wing->bulletHolder);
        EXPECT_EQ(wing->bulletHolder->name, "enmbullets: " + ship.name);
        EXPECT_EQ(wing->bulletHolder->transform().ChildCount(), c.expected);
        for (const auto& b : wing->allBullets) {
            EXPECT_FALSE(b->gameObject().ActiveSelf());
            EXPECT_EQ(b->bulletDmg, wing->damagePerShot);
            EXPECT_EQ(b->gameObject().layer, kLayerEnemyBullets);
            EXPECT_EQ(b->gameObject().tag, "Bullet");
        }
    }
}

TEST_F(Weapons, DamagePerShotFollowsTheCockpitHealthAndPelletsShareIt) {
    Start();
    const AssembledShip gun = TenRateShip(kNeedle);
    EXPECT_EQ(gun.wing->damagePerShot, gun.cockpit->maxHealth * MegaInt(1.1f) / MegaInt(10));
    const AssembledShip shotgun = TenRateShip(kScatter);
    const auto* scatter = dynamic_cast<WingShotgun*>(shotgun.wing);
    ASSERT_TRUE(scatter);
    EXPECT_EQ(scatter->damagePerShot,
              shotgun.cockpit->maxHealth * MegaInt(1.1f) / MegaInt(10) / MegaInt(scatter->bulletsPerShot));
}

int ActiveBullets(const WingProjectile& w) {
    return static_cast<int>(std::count_if(w.allBullets.begin(), w.allBullets.end(),
                                          [](const auto& b) { return b->gameObject().ActiveSelf(); }));
}

TEST_F(Weapons, AWingFiresEveryEleventhTickWhileInOrbitOnly) {
    Start();
    const AssembledShip ship = TenRateShip(kNeedle);
    auto* wing = dynamic_cast<WingProjectile*>(ship.wing);
    ASSERT_TRUE(wing);
    EXPECT_EQ(wing->fireRateActual, 10);
    ship.cockpit->inOrbit = true;

    Ticks(10);
    EXPECT_EQ(ActiveBullets(*wing), 0);
    Ticks(1);
    EXPECT_EQ(ActiveBullets(*wing), 1);
    Ticks(10);
    EXPECT_EQ(ActiveBullets(*wing), 1);
    Ticks(1);
    EXPECT_EQ(ActiveBullets(*wing), 2);

    // Out of orbit the countdown goes on, the shot is skipped and the countdown restarts.
    ship.cockpit->inOrbit = false;
    const int index = wing->bulletIndex;
    Ticks(11);
    EXPECT_EQ(wing->bulletIndex, index);
    EXPECT_FLOAT_EQ(wing->fireTick, 10.0f);
    ship.cockpit->inOrbit = true;
    Ticks(10);
    EXPECT_EQ(wing->bulletIndex, index);
    Ticks(1);
    EXPECT_EQ(wing->bulletIndex, (index + 1) % 3);
}

TEST_F(Weapons, TheDoubledTickKeepsTheRateInSeconds) {
    Start();
    const AssembledShip ship = TenRateShip(kNeedle);
    auto* wing = dynamic_cast<WingProjectile*>(ship.wing);
    ship.cockpit->inOrbit = true;
    LevelMan::tickMult = 2.0f;
    // Half a tick off the countdown each time: 10 → 0 after 20 ticks, below 0 on the 21st,
    // 1.05 s at twenty ticks a second.
    const int index = wing->bulletIndex;
    Ticks(20);
    EXPECT_EQ(wing->bulletIndex, index);
    Ticks(1);
    EXPECT_NE(wing->bulletIndex, index);
}

TEST_F(Weapons, ADeadCockpitsWingStopsCounting) {
    Start();
    const AssembledShip ship = TenRateShip(kNeedle);
    ship.cockpit->inOrbit = true;
    const float before = ship.wing->fireTick;
    ship.cockpit->alive = false;
    Ticks(3);
    EXPECT_EQ(ship.wing->fireTick, before);
}

TEST_F(Weapons, AGatlingWithOneMuzzleAlwaysUsesIt) {
    Start();
    const AssembledShip ship = TenRateShip(kBuzz);
    auto* wing = dynamic_cast<WingGat*>(ship.wing);
    ASSERT_TRUE(wing);
    // Keep only the first muzzle.
    wing->gunPorts.resize(1);
    for (int i = 0; i < 5; ++i) {
        wing->Fire();
        EXPECT_EQ(wing->gunPortIndex, 0);
    }
}

TEST_F(Weapons, AShotgunShotSendsOnePelletAndThenABurstOfThePellets) {
    Start();
    const AssembledShip ship = TenRateShip(kScatter);
    auto* wing = dynamic_cast<WingShotgun*>(ship.wing);
    ASSERT_TRUE(wing);
    wing->Fire();
    Frames(20);  // the burst waits at most 0.08 s between pellets
    EXPECT_EQ(ActiveBullets(*wing), 1 + wing->bulletsPerShot);
}

TEST_F(Weapons, BulletsFlyAtThePlanetAndHurtItThroughTheHitZone) {
    Start();
    InLevel();
    const AssembledShip ship = TenRateShip(kNeedle);
    auto* wing = dynamic_cast<WingProjectile*>(ship.wing);
    ship.cockpit->inOrbit = true;
    const MegaInt before = level().Health();
    Ticks(11);
    BulletEnemyProj* shot = nullptr;
    for (const auto& b : wing->allBullets)
        if (b->gameObject().ActiveSelf()) shot = dynamic_cast<BulletEnemyProj*>(b.Get());
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->active);
    const float start = glm::length(shot->transform().Position());
    Frames(60);
    EXPECT_LT(glm::length(shot->transform().Position()), start);
    Frames(120);  // from about 6 units out at 2.6 a second, through the 3-unit hit zone
    EXPECT_FALSE(shot->active);
    EXPECT_EQ(level().Health(), before - wing->damagePerShot);
    Frames(70);  // put away a second after the hit
    EXPECT_FALSE(shot->gameObject().ActiveSelf());
}

struct LayerCase {
    int layer;
    bool hurts;
};

class BulletLayers : public Weapons, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(BulletLayers, OnlyThePlanetsHitZoneTakesTheHit) {
    const LayerCase c = GetParam();
    Start(c.layer);
    InLevel();
    const AssembledShip ship = TenRateShip(kNeedle);
    auto* wing = dynamic_cast<WingProjectile*>(ship.wing);
    ship.cockpit->inOrbit = true;
    const MegaInt before = level().Health();

    // A bullet flying through the planet's collider on that layer.
    Ticks(11);
    Frames(200);
    const MegaInt afterFlight = level().Health();
    EXPECT_EQ(afterFlight, c.hurts ? before - wing->damagePerShot : before);

    // A contact reported on that layer, whatever the layer matrix lets through.
    engine::GameObject& other = scene().CreateObject("Other");
    other.layer = c.layer;
    auto& col = other.AddComponent<engine::SphereCollider>();
    BulletEnemy& bullet = *wing->allBullets[0];
    bullet.OnTriggerEnter(col);
    EXPECT_EQ(level().Health(), c.hurts ? afterFlight - wing->damagePerShot : afterFlight);
}

INSTANTIATE_TEST_SUITE_P(Layers, BulletLayers,
                         ::testing::Values(LayerCase{kLayerPlanetHitZone, true}, LayerCase{kLayerPlanetBody, false},
                                           LayerCase{kLayerShips, false}, LayerCase{kLayerEnemies, false},
                                           LayerCase{kLayerDefault, false}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) {
                             return "Layer" + std::to_string(info.param.layer);
                         });

TEST_F(Weapons, TheShieldStopsEnemyBullets) {
    Start();
    InLevel();
    level().shieldActive = true;
    const AssembledShip ship = TenRateShip(kNeedle);
    ship.cockpit->inOrbit = true;
    const MegaInt before = level().Health();
    Ticks(11);
    Frames(200);
    EXPECT_EQ(level().Health(), before);
}

float Width(const WingLaser& w) {
    float m = 0.0f;
    for (const auto& l : w.lRends)
        if (l) m = std::max(m, l->startWidth);
    return m;
}

TEST_F(Weapons, ALaserThatHitsGrowsItsBeamAndDealsItsDamageOnce) {
    Start();
    InLevel();
    const AssembledShip ship = TenRateShip(kLance);
    auto* laser = dynamic_cast<WingLaser*>(ship.wing);
    ASSERT_TRUE(laser);
    ASSERT_EQ(laser->lRends.size(), 2u);
    Frames(2);  // the ray sees the world as the last physics step left it
    const MegaInt before = level().Health();
    laser->Fire();
    Frames(3);
    EXPECT_GT(Width(*laser), 0.0f);
    EXPECT_EQ(level().Health(), before);  // not before the beam is full
    Frames(60);
    EXPECT_EQ(level().Health(), before - laser->damagePerShot);
    EXPECT_EQ(Width(*laser), 0.0f);
}

TEST_F(Weapons, ALaserThatMissesShowsNoBeamAndDoesNoDamage) {
    Start();
    InLevel();
    // Facing away from the planet, the ray finds no hit zone.
    const AssembledShip ship = TenRateShip(kLance);
    auto* laser = dynamic_cast<WingLaser*>(ship.wing);
    ship.cockpit->transform().SetRotation(engine::LookRotation(engine::Vec3{0, 1, 0}, engine::kBack));
    Frames(2);
    const MegaInt before = level().Health();
    laser->Fire();
    Frames(60);
    EXPECT_EQ(level().Health(), before);
    EXPECT_EQ(Width(*laser), 0.0f);
}

TEST_F(Weapons, ANewLaserShotCutsOffTheBeamBeforeIt) {
    Start();
    InLevel();
    const AssembledShip ship = TenRateShip(kLance);
    auto* laser = dynamic_cast<WingLaser*>(ship.wing);
    Frames(2);
    const MegaInt before = level().Health();
    laser->Fire();
    Frames(2);
    laser->Fire();  // the first beam never lands
    Frames(60);
    EXPECT_EQ(level().Health(), before - laser->damagePerShot);
}

}  // namespace
}  // namespace game::testing
