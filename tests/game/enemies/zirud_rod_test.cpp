// Zirud's rods: growing and whirling out to the ring, the beam that arms there, the laser's
// reload however long a ship stays in the beam, and which rods a bullet destroys.
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/zirud_rod_beam.hpp"
#include "tests/game/enemies/zirud_fixture.hpp"

namespace game::testing {
namespace {

using Rods = ZirudTest;

TEST_F(Rods, ARodGrowsWhirlsAndSettlesOnTheRingFacingThePlanet) {
    StartInLevel();
    ZirudRod& rod = Rod({0.0f, 11.0f, 0.0f}, 6.0f);
    EXPECT_EQ(rod.gameObject().layer, kLayerBosses);
    EXPECT_EQ(rod.level, level().Level() + 7);
    EXPECT_FLOAT_EQ(rod.transform().LocalScale().x, 0.2f);
    Frame();
    EXPECT_GT(rod.moveSpeed, 6.0f * 10.0f);  // just released: near thirteen times its speed
    EXPECT_FALSE(rod.BeamArmed());
    Settle(rod);
    ASSERT_TRUE(rod.inOrbit);
    EXPECT_TRUE(rod.GetComponentInChildren<ZirudRodBeam>()->Armed());
    EXPECT_NEAR(glm::length(rod.transform().Position()), ZirudRod::orbitDist, 0.1f);
    Frames(150);  // the growth lasts two and a half seconds
    EXPECT_FLOAT_EQ(rod.transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(rod.moveSpeed, 6.0f);
    const engine::Vec3 toPlanet = -engine::Normalized(rod.transform().Position());
    EXPECT_NEAR(glm::dot(rod.transform().Forward(), toPlanet), 1.0f, 1e-4f);
    // It circles at its own speed about the planet, keeping to the ring.
    const float before = BearingOf(rod.transform().Position());
    Frames(60);
    EXPECT_NEAR(std::fabs(engine::DeltaAngle(before, BearingOf(rod.transform().Position()))), 6.0f,
                0.3f);
    EXPECT_NEAR(glm::length(rod.transform().Position()), ZirudRod::orbitDist, 0.1f);
}

TEST_F(Rods, AShipStayingInTheBeamFiresTheRodOncePerReload) {
    StartInLevel();
    ZirudRod& rod = Rod();
    Settle(rod);
    Frames(150);
    const MegaInt full = level().Health();
    engine::GameObject& ship = ShipAt(BearingOf(rod.transform().Position()));
    Frames(60);  // a second in the beam: one shot
    EXPECT_EQ(level().Health(), full - Shot(0.012f));
    Frames(240);  // four more seconds inside: the beam is not crossed again
    EXPECT_EQ(level().Health(), full - Shot(0.012f));

    // Out of the beam for a while and back in: a new crossing fires unless the last shot
    // is less than a reload ago.
    struct Crossing {
        float secondsOut;
        int shots;
        const char* what;
    } crossings[] = {{0.0f, 2, "back in after four seconds inside fires again"},
                     {0.5f, 2, "back in within the reload of that shot: nothing"},
                     {2.0f, 3, "back in after the reload fires again"}};
    for (const Crossing& c : crossings) {
        ship.SetActive(false);
        Frames(2 + static_cast<int>(c.secondsOut * 60.0f));
        ship.SetActive(true);
        Frames(20);  // the laser widens before it burns
        EXPECT_NEAR(ShotsTaken(full, 0.012f), static_cast<float>(c.shots), 1e-3f) << c.what;
    }
}

TEST_F(Rods, ABeamStillOnTheWayToTheRingIsNotArmed) {
    StartInLevel();
    ZirudRod& rod = Rod({0.0f, 11.0f, 0.0f});
    const MegaInt full = level().Health();
    ShipAt(90.0f);
    Frames(10);
    EXPECT_FALSE(rod.inOrbit);
    EXPECT_EQ(level().Health(), full);
}

TEST_F(Rods, OnlyTheLitRodFallsToABulletAndNoRodCanBeHurt) {
    StartInLevel();
    ZirudRod& unlit = Rod({0.0f, 11.0f, 0.0f});
    ZirudRod& lit = Rod({0.0f, -11.0f, 0.0f});
    Settle(unlit);
    Settle(lit);
    lit.ActivateRod();
    EXPECT_EQ(lit.gameObject().layer, kLayerEnemies);
    EXPECT_FLOAT_EQ(lit.transform().LocalScale().x, 1.2f);
    EXPECT_FALSE(lit.GetComponent<engine::CapsuleCollider>()->Enabled());

    unlit.TakeDamage(unlit.health * MegaInt(10.0f));
    lit.TakeDamage(lit.health * MegaInt(10.0f));
    EXPECT_TRUE(unlit.alive);
    EXPECT_TRUE(lit.alive);

    const engine::Ref<ZirudRod> unlitRef = &unlit, litRef = &lit;
    const int slain = spawner().currLvSlain;
    ShootAt(unlit.transform().Position());
    EXPECT_TRUE(unlitRef && unlitRef->alive);
    const MegaInt money = level().Money();
    ShootAt(lit.transform().Position());
    EXPECT_FALSE(litRef);               // the rod's object is gone
    EXPECT_EQ(level().Money(), money);  // without credit
    EXPECT_EQ(spawner().currLvSlain, slain + 1);
}

TEST_F(Rods, ARodLitWhileStillGrowingEndsAtTheLitSize) {
    StartInLevel();
    ZirudRod& rod = Rod();
    Frames(30);
    rod.ActivateRod();
    Frames(3);
    EXPECT_LT(rod.transform().LocalScale().x, 1.2f);  // it goes on growing
    Frames(150);
    EXPECT_FLOAT_EQ(rod.transform().LocalScale().x, 1.2f);
}

TEST_F(Rods, ARodWithoutAnOwnerFiresItsOwnShareAndIsNeverShot) {
    StartInLevel();
    ZirudRod& rod = Rod({0.0f, 11.0f, 0.0f}, 0.0f, 0.003f);
    Settle(rod);
    const MegaInt full = level().Health();
    ShootAt(rod.transform().Position());
    EXPECT_TRUE(rod.alive);
    ShipAt(BearingOf(rod.transform().Position()));
    Frames(60);
    EXPECT_EQ(level().Health(), full - Shot(0.003f));
}

}  // namespace
}  // namespace game::testing
