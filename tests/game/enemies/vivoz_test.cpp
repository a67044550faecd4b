// Vivoz and its orb ring: the stages and the shield, the orbs (only player bullets hurt
// them, only a kill with credit counts), their fire, the orb bullets' contacts and curve,
// and a whole fight, ring by ring, to Vivoz's death and the level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contacts.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/boss_roster.hpp"
#include "game/enemies/enm_vivoz.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/enemies/vivoz_orb_bullet.hpp"
#include "game/enemies/vivoz_templates.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

// Drives Vivoz through its cycle: it flies in shielded, raises a ring of orbs on reaching orbit,
// loses the shield when the ring is shot down, and raises a larger ring when its health falls past
// the next third. Tests call Start first, then Make for a boss on its way in or InOrbit for one
// with its ring up. Most then hand colliders straight to the contact handlers, which keeps the hit
// count exact; the whole fight at the end moves real bullets through the physics instead.
class Vivoz : public EnemiesTest {
protected:
    // On the spawn ring by default, as the spawner places it.
    Enm_Vivoz& Make(engine::Vec3 at = {0.0f, 25.0f, 0.0f}) {
        // The planet is at the origin, so -at is the direction to it and the boss starts out
        // facing it. A zero position would leave no direction to look in.
        engine::GameObject& o = scene().Instantiate(
            VivozTemplate(), at, engine::LookRotation(-at, engine::kBack), &spawner().transform());
        auto& boss = *o.GetComponent<Enm_Vivoz>();
        boss.EnemiesManInstance = &spawner();
        boss.CustomAwake(0, 1.0f, true);
        boss.GenerateCollider(true);
        return boss;
    }

    // Vivoz arrived and circling, behind its first ring (made just outside its orbit).
    Enm_Vivoz& InOrbit() {
        Enm_Vivoz& boss = Make(engine::Vec3{0.0f, 11.2f, 0.0f});
        // The frame limit turns a boss that never arrives into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 2000 && !boss.inOrbit; ++i) Frame();
        // An ASSERT cannot be used here, because it returns void and this helper returns a
        // reference.
        EXPECT_TRUE(boss.inOrbit);
        return boss;
    }

    // A snapshot of the living orbs in orbList order. It holds raw pointers, so take a new one
    // after a ring is replaced.
    std::vector<Enm_VivozOrb*> Orbs(const Enm_Vivoz& boss) {
        std::vector<Enm_VivozOrb*> orbs;
        // A destroyed orb may leave an empty reference, and a killed one can still be present with
        // alive false; both are skipped.
        for (const auto& ref : boss.orbList)
            if (auto* orb = dynamic_cast<Enm_VivozOrb*>(ref.Get()); orb && orb->alive)
                orbs.push_back(orb);
        return orbs;
    }

    // Four player bullets, as the contact handler receives them.
    void ShootDown(Enm_VivozOrb& orb) {
        engine::Collider& bullet = ContactOn(scene(), kLayerPlayerBullets);
        // Four is exactly what one orb withstands, so the last contact is the kill that counts
        // toward the ring.
        for (int i = 0; i < 4; ++i) orb.OnTriggerEnter(bullet);
    }

    void ClearRing(Enm_Vivoz& boss) {
        // Walking the snapshot keeps the loop valid even if a kill changes orbList. The final kill
        // also drops the shield.
        for (Enm_VivozOrb* orb : Orbs(boss)) ShootDown(*orb);
    }

    bool Burning(const Enm_Vivoz& boss) { return boss.fireEffect && boss.fireEffect->ActiveSelf(); }
};

TEST_F(Vivoz, ItArrivesWhiteAndRaisesARingOfSevenOnItsOrbit) {
    Start();
    Enm_Vivoz& boss = Make();
    EXPECT_TRUE(boss.Invin());
    // Stage 3 is the approach. Reaching orbit lowers it to 2, and later rings lower it to 1 and 0.
    EXPECT_EQ(boss.stage, 3);
    ASSERT_NE(boss.OrbBulletHolder(), nullptr);
    EXPECT_EQ(boss.OrbBulletHolder()->transform().Parent(), LevelMan::BulletHolder);
    EXPECT_FALSE(Burning(boss));
    for (int i = 0; i < 2000 && !boss.inOrbit; ++i) Frame();
    ASSERT_TRUE(boss.inOrbit);
    EXPECT_EQ(boss.stage, 2);
    EXPECT_TRUE(boss.Invin());
    ASSERT_TRUE(boss.orbHolder);
    EXPECT_EQ(boss.orbHolder->name, "OrbHolder");
    EXPECT_EQ(boss.orbHolder->transform().Parent(), &spawner().transform());
    const std::vector<Enm_VivozOrb*> orbs = Orbs(boss);
    ASSERT_EQ(orbs.size(), 7u);
    for (const Enm_VivozOrb* orb : orbs) {
        EXPECT_NEAR(engine::Magnitude(orb->transform().Position()), 8.0f, 1e-3f);
        EXPECT_EQ(orb->gameObject().layer, kLayerBosses);
        EXPECT_EQ(orb->level, boss.level - BalanceVars::enmBoss_LevelBonus);  // no boss bonus
    }
    // The first orb sits at the top; the ring turns ten degrees a second.
    const engine::Vec3 top = orbs.front()->transform().Position();
    EXPECT_NEAR(top.x, 0.0f, 1e-3f);
    EXPECT_GT(top.y, 7.9f);
    // Sixty frames are one second, hence the ten degrees expected below.
    Frames(60);
    EXPECT_NEAR(engine::Angle(top, orbs.front()->transform().Position()), 10.0f, 0.5f);
}

TEST_F(Vivoz, OrbsShotWhileShieldedLeaveItWholeAndOnlyTheClearedRingDropsTheShield) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    const MegaInt full = boss.health;
    engine::Collider& bullet = ContactOn(scene(), kLayerPlayerBullets);
    std::vector<Enm_VivozOrb*> orbs = Orbs(boss);
    // Writing i + 1 < size leaves the last orb standing and, unlike size - 1, cannot wrap round on
    // an empty list.
    for (std::size_t i = 0; i + 1 < orbs.size(); ++i) {
        ShootDown(*orbs[i]);
        // The boss is hit after each orb falls, so a shield that weakened gradually would show up
        // as lost health.
        boss.OnTriggerEnter(bullet);
        EXPECT_TRUE(boss.Invin());
        EXPECT_FALSE(Burning(boss));
    }
    EXPECT_EQ(boss.health, full);
    EXPECT_EQ(boss.orbsDestroyed, 6);
    EXPECT_FLOAT_EQ(boss.OrbPercentDestroyed(), 6.0f / 7.0f);
    ShootDown(*orbs.back());
    EXPECT_FALSE(boss.Invin());
    EXPECT_TRUE(Burning(boss));
    boss.OnTriggerEnter(bullet);
    // One bullet takes a fortieth of full health, which is why the whole fight below needs 40.
    EXPECT_EQ(boss.health, full - full / MegaInt(40.0f));
}

TEST_F(Vivoz, OrbsDestroyedWithoutCreditDoNotCountTowardTheRing) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    for (Enm_VivozOrb* orb : Orbs(boss)) orb->DestroyEffect(false);
    EXPECT_EQ(boss.orbsDestroyed, 0);
    // An empty ring is not enough: the shield follows the count of credited kills, which is still
    // zero.
    EXPECT_TRUE(boss.Invin());
    EXPECT_FALSE(Burning(boss));
}

TEST_F(Vivoz, AHitPastTwoThresholdsMakesOnlyOneStageChange) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    ClearRing(boss);
    ASSERT_FALSE(boss.Invin());
    boss.TakeDamage(boss.maxHealth * MegaInt(0.8f));  // from full to a fifth: past 2/3 and 1/3
    // Stage 2 drops to 1, not 0, because the new ring raises the shield before a second threshold
    // can be acted on.
    EXPECT_EQ(boss.stage, 1);
    EXPECT_EQ(boss.orbsToSpawn, 8);
    EXPECT_EQ(Orbs(boss).size(), 8u);
    EXPECT_TRUE(boss.Invin());
    EXPECT_FALSE(Burning(boss));
    // The next ring cleared, the first hit finds it past the next third at once.
    ClearRing(boss);
    // Health is already near a fifth, below the last third, so a single point of damage is enough
    // to trigger the change.
    boss.TakeDamage(MegaInt(1.0f));
    EXPECT_EQ(boss.stage, 0);
    EXPECT_EQ(Orbs(boss).size(), 9u);
}

TEST_F(Vivoz, TheShieldDownBurnsThePlanetEveryTickAndTheShieldUpSparesIt) {
    Start();
    HoldTheTick();
    level().SetInLevel(true);
    Enm_Vivoz& boss = InOrbit();
    // Read after the arrival, so that only the ticks counted below can affect the comparison.
    const MegaInt full = level().Health();
    Ticks(10);
    EXPECT_EQ(level().Health(), full);
    ClearRing(boss);
    Ticks(10);
    // The loss is taken as a share of maximum health, the unit in which the damage per tick is
    // given.
    const float lost = ((full - level().Health()) / level().MaxHealth()).ToFloat();
    EXPECT_NEAR(lost, 10.0f * BalanceVars::enmVivoz_BossDam * DataMan::Data().precentDamMult,
                1e-4f);
}

TEST_F(Vivoz, ItsDeathWithoutCreditClearsTheRingAndEveryOrbBulletUncounted) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    Enm_VivozOrb& orb = *Orbs(boss).front();
    orb.SpawnBullet();
    orb.SpawnBullet();
    // These references read as empty once their objects are destroyed, which lets the test look at
    // them after the boss is gone.
    engine::Ref<engine::GameObject> holder = boss.OrbBulletHolder();
    engine::Ref<engine::GameObject> ring = boss.orbHolder;
    ASSERT_EQ(holder->transform().Children().size(), 2u);
    // Copied, because the boss's own list goes away with the boss.
    std::vector<engine::Ref<Enemy>> orbs = boss.orbList;
    const int levelBefore = level().Level();
    engine::Ref<engine::GameObject> self = &boss.gameObject();
    boss.DestroyEffect(false);
    // Either state passes: the orb may be removed already or only marked dead until the frame
    // ends.
    for (const auto& o : orbs) EXPECT_TRUE(!o || !o->alive);
    EXPECT_EQ(boss.orbsDestroyed, 0);
    // Destruction is completed by a frame, so the holders are checked only after it.
    Frame();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(ring);
    EXPECT_FALSE(self);
    EXPECT_EQ(level().Level(), levelBefore);
}

TEST_F(Vivoz, ItsHintsPointTheFleetAtTheNearestOrbOrALandingBulletAndAtNothingOnceItBurns) {
    Start();
    ShipMan& ships = scene().CreateObject("Fleet").AddComponent<ShipMan>();
    // The fleet is filled by the time a frame has run; its first ship supplies the gun line.
    Frame();
    ASSERT_FALSE(ships.fleet.empty());
    const engine::Vec3 gun = ships.fleet.front()->transform().Forward();
    Enm_Vivoz& boss = InOrbit();
    BossFightHints hints;
    boss.FightHints(hints);
    ASSERT_TRUE(hints.aimPoint);
    // An angle between two directions is at most 180 degrees, so the first orb replaces this.
    float nearest = 360.0f;
    for (const Enm_VivozOrb* orb : Orbs(boss))
        nearest = std::min(nearest, engine::Angle(gun, orb->transform().Position()));
    // Angles are compared instead of positions, so either of two orbs equally close to the line
    // would pass.
    EXPECT_NEAR(engine::Angle(gun, *hints.aimPoint), nearest, 1e-3f);

    // An orb bullet about to reach the fleet, right on the gun's line.
    Enm_VivozOrb& orb = *Orbs(boss).back();
    orb.SpawnBullet();
    Enemy& shot = *orb.bulletList.back().Get();
    // At 3.5 from the planet the bullet is within the band that counts as landing, and its angle
    // to the gun is zero, so no orb can beat it.
    shot.transform().SetPosition(gun * 3.5f);
    // Cleared so that the aim point from the previous call cannot satisfy the next check.
    hints.Clear();
    boss.FightHints(hints);
    ASSERT_TRUE(hints.aimPoint);
    EXPECT_NEAR(glm::length(*hints.aimPoint - gun * 3.5f), 0.0f, 1e-4f);

    ClearRing(boss);
    hints.Clear();
    boss.FightHints(hints);
    EXPECT_FALSE(hints.aimPoint);
}

// --- The orb ------------------------------------------------------------------------------------

TEST_F(Vivoz, FourPlayerBulletsKillAnOrbAndNoOtherDamageTouchesIt) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    Enm_VivozOrb& orb = *Orbs(boss).front();
    // A hundred times its health through TakeDamage does nothing; only the contact handler wears
    // an orb down.
    orb.TakeDamage(orb.maxHealth * MegaInt(100.0f));
    EXPECT_TRUE(orb.alive);
    engine::Collider& bullet = ContactOn(scene(), kLayerPlayerBullets);
    for (int i = 0; i < 3; ++i) orb.OnTriggerEnter(bullet);
    EXPECT_TRUE(orb.alive);
    EXPECT_EQ(boss.orbsDestroyed, 0);
    orb.OnTriggerEnter(bullet);
    EXPECT_FALSE(orb.alive);
    EXPECT_EQ(boss.orbsDestroyed, 1);
}

TEST_F(Vivoz, TheLastOrbOfARingOfSevenFiresEvery184To552Seconds) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    std::vector<Enm_VivozOrb*> orbs = Orbs(boss);
    // Six of seven gone puts the destroyed share at 6/7, which shortens the wait between shots.
    for (int i = 0; i < 6; ++i) ShootDown(*orbs[static_cast<std::size_t>(i)]);
    Enm_VivozOrb& last = *orbs.back();
    // The factor is 1 - 0.4 * 6/7 = 0.657, so 2.8 becomes 1.84 and 8.4 becomes 5.52.
    const float low = 2.8f * (1.0f - 0.4f * 6.0f / 7.0f);
    const float high = 8.4f * (1.0f - 0.4f * 6.0f / 7.0f);
    // Each starts at the opposite end of the range, so the first timer drawn moves it.
    float least = high, most = low;
    for (int i = 0; i < 200; ++i) {
        // A timer below zero makes the orb fire in the next frame and draw a new wait, giving one
        // sample per pass.
        last.timer = -0.01f;
        const std::size_t fired = last.bulletList.size();
        Frame();
        EXPECT_EQ(last.bulletList.size(), fired + 1);
        EXPECT_GE(last.timer, low - 1e-4f);
        EXPECT_LE(last.timer, high + 1e-4f);
        least = std::min(least, last.timer);
        most = std::max(most, last.timer);
    }
    EXPECT_NEAR(low, 1.84f, 0.01f);
    EXPECT_NEAR(high, 5.52f, 0.01f);
    // With 200 draws both ends should be approached; a fixed or narrow wait would pass the bounds
    // above but fail here.
    EXPECT_LT(least, low + 0.3f);
    EXPECT_GT(most, high - 0.3f);
}

TEST_F(Vivoz, AnOrbsBulletsDieWithItAndItsFirstBulletComesWithinAFewTenthsOfASecond) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    for (Enm_VivozOrb* orb : Orbs(boss)) EXPECT_LE(orb->timer, 0.8f + 1e-4f);
    // One second outlasts the longest first wait of 0.8, so the orb must have fired.
    Frames(60);
    Enm_VivozOrb& orb = *Orbs(boss).front();
    ASSERT_FALSE(orb.bulletList.empty());
    // Copied before the kill, since the orb's own list may not outlive it.
    const std::vector<engine::Ref<Enemy>> bullets = orb.bulletList;
    ShootDown(orb);
    for (const auto& b : bullets) EXPECT_TRUE(!b || !b->alive);
}

// --- The orb bullet -----------------------------------------------------------------------------

struct BulletContact {
    const char* name;
    int layer;
    float planetShare;  // of the maximum health lost, before the damage multiplier
    int shipHits;
};

// Vivoz is already a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class OrbBulletContact : public Vivoz, public ::testing::WithParamInterface<BulletContact> {};

TEST_P(OrbBulletContact, OneTouchPopsItWithItsOwnHarm) {
    Start();
    level().SetInLevel(true);
    Enm_Vivoz& boss = InOrbit();
    Enm_VivozOrb& orb = *Orbs(boss).front();
    orb.SpawnBullet();
    auto* bullet = dynamic_cast<VivozOrbBullet*>(orb.bulletList.back().Get());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->gameObject().layer, kLayerBosses);
    EXPECT_FLOAT_EQ(bullet->transform().LocalScale().x, 0.3f);
    // Damage that does not come from a contact leaves the bullet alive, however large.
    bullet->TakeDamage(bullet->maxHealth * MegaInt(10.0f));
    EXPECT_TRUE(bullet->alive);

    engine::GameObject& shipObject = scene().CreateObject("Ship");
    // Far from the fight, so that the ship loses health only through the contact passed in by
    // hand.
    shipObject.transform().SetPosition(engine::Vec3{500.0f, -500.0f, 0.0f});
    auto& ship = shipObject.AddComponent<ShipIndevidual>();
    const int shipHealth = ship.currentHealth;
    const MegaInt planet = level().Health();
    // The ship row needs the collider of a real ship, whose health is then read; for the other
    // rows a collider on the right layer is enough.
    engine::Collider& contact = GetParam().layer == kLayerShips
                                    ? *ship.spCollider.Get()
                                    : ContactOn(scene(), GetParam().layer);
    bullet->OnTriggerEnter(contact);
    EXPECT_FALSE(bullet->alive);
    EXPECT_NEAR(((planet - level().Health()) / level().MaxHealth()).ToFloat(),
                GetParam().planetShare * DataMan::Data().precentDamMult, 1e-5f);
    EXPECT_EQ(shipHealth - ship.currentHealth, GetParam().shipHits);
}

INSTANTIATE_TEST_SUITE_P(Contacts, OrbBulletContact,
                         ::testing::Values(BulletContact{"PlayerBullet", kLayerPlayerBullets, 0.0f,
                                                         0},
                                           BulletContact{"Planet", kLayerPlanetBody, 0.027f, 0},
                                           BulletContact{"Ship", kLayerShips, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vivoz, AnOrbBulletSetsOffSidewaysInThePlaneAndCurvesInToThePlanet) {
    Start();
    Enm_Vivoz& boss = InOrbit();
    Enm_VivozOrb& orb = *Orbs(boss).front();
    // Longer than the twenty seconds simulated, so the orb does not fire again meanwhile.
    orb.timer = 100.0f;
    orb.SpawnBullet();
    Enemy& bullet = *orb.bulletList.back().Get();
    const engine::Vec3 start = bullet.transform().Position();
    EXPECT_NEAR(bullet.transform().Forward().z, 0.0f, 1e-4f);
    float nearest = engine::Magnitude(start);
    for (int i = 0; i < 60 * 20; ++i) {
        Frame();
        const engine::Vec3 p = bullet.transform().Position();
        EXPECT_NEAR(p.z, 0.0f, 1e-5f);
        // The smallest distance is kept because the path curves, and where the bullet ends need
        // not be its closest point.
        nearest = std::min(nearest, engine::Magnitude(p));
    }
    // Twenty seconds at 0.89 a second: well inside the fleet's ring by now.
    EXPECT_LT(nearest, 2.0f);
}

// --- A whole fight ------------------------------------------------------------------------------

class VivozFight : public Vivoz {
protected:
    // A player bullet dropped on `target` for one fixed step.
    void Hit(const engine::Transform& target) {
        engine::GameObject& b = PlayerBulletAt(scene(), target.Position());
        // One fixed step is enough for the physics to report the contact, and the bullet is
        // removed before it could count again.
        Frame(0.02f);
        scene().Destroy(b);
    }
};

TEST_F(VivozFight, ThroughThreeRingsToItsDeathTheLevelsEndAndItsPay) {
    Start();
    // Set before the next level is requested, so that the spawner brings Vivoz from the story
    // roster.
    DataMan::Data().currentBossLevel = boss_roster::kVivoz;
    spawner().bossEnemies = boss_roster::StoryBossTemplates();
    const int levelBefore = level().Level();
    spawner().BtnNextLeve();
    Enm_Vivoz* boss = nullptr;
    // The boss does not appear at once, so this waits up to 600 frames for it.
    for (int i = 0; i < 600 && !boss; ++i) {
        Frame();
        if (!spawner().otherEnemiesList.empty())
            boss = dynamic_cast<Enm_Vivoz*>(spawner().otherEnemiesList.front().Get());
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetName(0), "Vivoz");
    for (int i = 0; i < 2000 && !boss->inOrbit; ++i) Frame();
    ASSERT_TRUE(boss->inOrbit);

    // The raw pointer dangles once the boss is destroyed; this reference goes empty instead and is
    // tested before each later use.
    engine::Ref<Enm_Vivoz> alive = boss;
    // Half the maximum health is the boss's worth, read now because the boss is gone when the pay
    // is checked.
    const MegaInt worth = boss->maxHealth / MegaInt(2);
    const MegaInt moneyBefore = level().Money();
    int bulletsOnVivoz = 0;
    for (int ring = 7; ring <= 9; ++ring) {
        SCOPED_TRACE("ring of " + std::to_string(ring));
        ASSERT_EQ(Orbs(*boss).size(), static_cast<std::size_t>(ring));
        // Rings of 7, 8 and 9 orbs go with stages 2, 1 and 0.
        EXPECT_EQ(boss->stage, 9 - ring);
        EXPECT_TRUE(boss->Invin());
        for (Enm_VivozOrb* orb : Orbs(*boss)) {
            engine::Ref<Enm_VivozOrb> o = orb;
            // The reference is tested before each shot, since the orb may vanish before the loop
            // has run out.
            for (int shot = 0; shot < 4 && o; ++shot) Hit(o->transform());
            EXPECT_FALSE(o);
        }
        EXPECT_FALSE(boss->Invin());
        EXPECT_TRUE(Burning(*boss));
        // Shot at until the next third raises the next ring, or to death after the last.
        const int stage = boss->stage;
        // The order matters: alive is tested before boss->stage is read. The cap of 60 covers all
        // three stages together.
        while (alive && boss->stage == stage && bulletsOnVivoz < 60) {
            Hit(boss->transform());
            ++bulletsOnVivoz;
        }
    }
    EXPECT_FALSE(alive);
    // At a fortieth each, 14 bullets leave 26/40, just under two thirds; 13 more leave 13/40, just
    // under one third; the last 13 kill it.
    EXPECT_EQ(bulletsOnVivoz, 40);
    EXPECT_EQ(EnemyBoss::beatenThisRun, 1);
    EXPECT_EQ(level().Level(), levelBefore + 1);
    EXPECT_EQ(DataMan::Data().currentBossLevel, 0);
    EXPECT_GE(level().Money(), moneyBefore + MegaInt(6000.0f) + worth);
    Frame();
    EXPECT_EQ(scene().Find("Enemies/OrbHolder"), nullptr);
    EXPECT_EQ(scene().Find("Effects/Temp/BulletHolder/OrbBulletHolder"), nullptr);
}

}  // namespace
}  // namespace game::testing
