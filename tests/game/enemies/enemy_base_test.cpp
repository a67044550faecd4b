// The enemy base: health by level, damage and the kill, what a kill pays and how the dead
// enemy breaks up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/enemies/destroy_effect.hpp"
#include "game/fleet/bullet_player.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/fleet/weapon_man.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

// Follows an enemy from set-up to wreck: CustomAwake derives its health, TakeDamage or a contact
// brings it down, and the kill then shows in the spawner's count, the level's money and the pieces
// left behind. Bare gives a lone enemy with round numbers, 54 health at level 0, and Ship a
// complete one where the pieces matter. The spawner is shared state: it holds the damage
// multiplier, the bullet damage, the kill count and the link to the player's weapons, so tests set
// these before the hit they examine.
class EnemyBase : public EnemiesTest {
protected:
    // A bare enemy, as the spawner makes one, set up for `level`.
    Enemy& Bare(int lvl, float scale, bool boss) {
        engine::GameObject& o = scene().CreateObject("Bare", &spawner().transform());
        auto& e = o.AddComponent<Enemy>();
        // The link has to be there before the enemy is hit, because damage and kills go through
        // the spawner's multiplier and counter.
        e.EnemiesManInstance = &spawner();
        e.CustomAwake(lvl, scale, boss);
        return e;
    }
};

// One row of the health table: the arguments for CustomAwake and the health they must give.
struct HealthCase {
    int level;
    float scale;
    bool boss;
    double expected;  // 54 × 1.53^level × scale, × 0.45 for a boss
};

TEST_F(EnemyBase, HealthFollowsLevelScaleAndBossFlag) {
    Start();
    // About 3795.8; the boss row then expects about 1708.1, and with scale 2.5 about 4270.3.
    const double at10 = 54.0 * std::pow(1.53, 10);
    const HealthCase cases[] = {
        {0, 1.0f, false, 54.0},
        {10, 1.0f, false, at10},
        {0, 2.0f, false, 108.0},
        {10, 1.0f, true, at10 * 0.45},
        {10, 2.5f, true, at10 * 2.5 * 0.45},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " scale " + std::to_string(c.scale));
        Enemy& e = Bare(c.level, c.scale, c.boss);
        // The tolerance is relative, because rounding grows with the value: 0.00054 at 54 health,
        // about 0.038 at level 10.
        EXPECT_NEAR(e.maxHealth.ToFloat(), c.expected, c.expected * 1e-5);
        EXPECT_EQ(e.health, e.maxHealth);
        // The boss flag alone does not change the layer; it is the EnemyBoss class that moves to
        // layer 20.
        EXPECT_EQ(e.gameObject().layer, 9);
        EXPECT_EQ(e.gameObject().tag, "Enemy");
        EXPECT_FLOAT_EQ(e.transform().LocalScale().x, c.scale);
    }
    // A number written out by hand, so that the test does not rest on the same formula alone.
    EXPECT_NEAR(Bare(10, 1.0f, false).maxHealth.ToFloat(), 3796.0, 1.0);
}

TEST_F(EnemyBase, DamageEqualToHealthKillsAndLessDoesNot) {
    Start();
    Enemy& e = Bare(0, 1.0f, false);
    e.TakeDamage(MegaInt(53.0f));
    EXPECT_TRUE(e.alive);
    // 54 − 53 leaves 1, and the enemy lives on any remainder; the next point brings it to exactly
    // 0, which counts as dead.
    EXPECT_EQ(e.health, MegaInt(1.0f));
    e.TakeDamage(MegaInt(1.0f));
    EXPECT_FALSE(e.alive);
    EXPECT_EQ(spawner().currLvSlain, 1);

    // A dead enemy takes no more damage and is not counted twice.
    e.TakeDamage(MegaInt(1000.0f));
    EXPECT_EQ(spawner().currLvSlain, 1);
}

TEST_F(EnemyBase, ReactorAttackMultipliesTheDamage) {
    Start();
    spawner().reactorAttack = 1.5f;
    Enemy& e = Bare(0, 1.0f, false);
    e.TakeDamage(MegaInt(20.0f));
    // 20 × 1.5 = 30 is taken from 54, leaving 24.
    EXPECT_EQ(e.health, MegaInt(24.0f));
    e.TakeDamage(MegaInt(16.0f));  // 24 after the multiplier: exactly the rest
    EXPECT_FALSE(e.alive);
}

TEST_F(EnemyBase, AKillPaysHalfTheMaximumHealthAndContactsWithThePlanetPayNothing) {
    Start();
    const MegaInt before = level().Money();
    Enemy& killed = Bare(10, 1.0f, false);
    // Worked out before the kill, while the enemy is intact: about 3796 / 2 = 1898.
    const MegaInt worth = killed.maxHealth / MegaInt(2);
    killed.TakeDamage(killed.maxHealth);
    EXPECT_EQ(level().Money(), before + worth);

    Enemy& crashed = Bare(10, 1.0f, false);
    // The argument false means no credit: the enemy dies and breaks up as usual, but nothing is
    // paid.
    crashed.DestroyEffect(false);
    EXPECT_FALSE(crashed.alive);
    EXPECT_EQ(level().Money(), before + worth);
    // The spawner counts every death, paid or not, so the crash raises the count to 2.
    EXPECT_EQ(spawner().currLvSlain, 2);
}

TEST_F(EnemyBase, ADeadShipBreaksIntoDebrisThatFadesAway) {
    Start();
    AssembledShip ship = Ship(kHammer, kNeedle, kSpark);
    ASSERT_TRUE(ship.cockpit);
    engine::GameObject& hull = ship.cockpit->gameObject();
    // A copy of the references, taken before the kill, because the list belongs to the Enemy
    // component, which is removed from the wreck.
    const std::vector<engine::Ref<engine::GameObject>> pieces = ship.cockpit->meshObjects;
    ASSERT_EQ(pieces.size(), 4u);  // hull, two wings, tail

    ship.cockpit->TakeDamage(ship.cockpit->maxHealth);
    EXPECT_EQ(hull.tag, "EnmElse");
    for (const auto& p : pieces) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->layer, 18);
        EXPECT_TRUE(p->GetComponent<DestroyEffect>());
        // Every piece now hangs from the spawner, where the ship was.
        EXPECT_EQ(p->transform().Parent(), &spawner().transform());
    }
    // The component is looked for a frame after the kill; the hull object outlives it as debris.
    Frame();
    EXPECT_FALSE(hull.GetComponent<Enemy>());
    auto* body = hull.GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    // The body is handed over to physics so that the wreck can drift, still without gravity.
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);

    Frames(150);  // the longest piece lives two seconds
    // A reference tests false once its object is destroyed, so this shows that the pieces are gone
    // and not merely hidden.
    for (const auto& p : pieces) EXPECT_FALSE(p);
}

TEST_F(EnemyBase, PlayerBulletsHurtAndThePlanetBodyDestroysWithoutCredit) {
    Start();
    Enemy& e = Bare(0, 1.0f, false);
    spawner().damagePerPlayerBullet = MegaInt(10.0f);
    engine::GameObject& bullet = scene().CreateObject("PlayerBullet");
    bullet.layer = kLayerPlayerBullets;
    auto& bulletCol = bullet.AddComponent<engine::SphereCollider>();
    // The contact is reported by hand, so no physics step is needed; the layer of the other object
    // decides what happens. Here 54 − 10 = 44.
    e.OnTriggerEnter(bulletCol);
    EXPECT_EQ(e.health, MegaInt(44.0f));

    const MegaInt before = level().Money();
    engine::GameObject& body = scene().CreateObject("PlanetBody");
    body.layer = kLayerPlanetBody;
    e.OnTriggerEnter(body.AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(e.alive);
    EXPECT_EQ(level().Money(), before);
}

TEST_F(EnemyBase, WhiteoutFadesEveryHullToTheTargetAndLeavesEffectsAlone) {
    Start();
    AssembledShip ship = Ship(kOrb, kLance, kRing);
    ASSERT_TRUE(ship.cockpit);
    ship.cockpit->SetWhiteout(0.7f, 0.5f);
    Frames(40);
    for (engine::Renderer* r :
         ship.cockpit->gameObject().GetComponentsInChildren<engine::Renderer>()) {
        // The red channel stands for the whole flash, and it must stop at the target without
        // overshooting.
        const float w = r->GetMaterial().GetColor("_WhiteOut").r;
        if (r->gameObject().CompareTag("Effect")) {
            EXPECT_EQ(w, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(w, 0.7f);
        }
    }
}

TEST_F(EnemyBase, WithBurstOnKillTheWreckSendsSixShotsAllRound) {
    Start();
    auto& weapon = scene().CreateObject("Fleet").AddComponent<WeaponMan>();
    weapon.weapons = fleet_templates::Weapons();
    weapon.InitBullets();
    // With an empty pool the count of zero below would prove nothing.
    ASSERT_FALSE(weapon.allBullets.empty());
    // burstOnKill is used as an index into this list, so the list needs its entries before one is
    // switched on.
    weapon.bulletAugments.resize(4);
    spawner().wMan = &weapon;
    auto flying = [&] {
        int n = 0;
        for (const auto& b : weapon.allBullets) n += b && b->gameObject().ActiveSelf() ? 1 : 0;
        return n;
    };

    // The kill without the augment comes first and must launch nothing, so the six bullets counted
    // later all belong to the second wreck.
    Enemy& plain = Bare(0, 1.0f, false);
    plain.TakeDamage(plain.maxHealth);
    EXPECT_EQ(flying(), 0);

    weapon.bulletAugments[WeaponMan::burstOnKill].active = true;
    Enemy& burst = Bare(0, 1.0f, false);
    burst.transform().SetPosition(engine::Vec3{4.0f, 2.0f, 0.0f});
    burst.TakeDamage(burst.maxHealth);
    EXPECT_EQ(flying(), 6);
    // They leave from the wreck, sixty degrees apart.
    std::vector<engine::Vec3> headings;
    for (const auto& b : weapon.allBullets)
        if (b && b->gameObject().ActiveSelf()) {
            EXPECT_LT(glm::length(b->transform().Position() - engine::Vec3{4.0f, 2.0f, 0.0f}),
                      1.0f);
            headings.push_back(b->transform().Forward());
        }
    // Compares every pair, not just neighbours: six shots over 360 degrees are 60 apart at the
    // closest, and the limit of 59 leaves room for rounding.
    for (std::size_t i = 0; i < headings.size(); ++i)
        for (std::size_t j = i + 1; j < headings.size(); ++j)
            EXPECT_GT(engine::Angle(headings[i], headings[j]), 59.0f);
}

}  // namespace
}  // namespace game::testing
