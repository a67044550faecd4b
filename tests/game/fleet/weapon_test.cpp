// The fleet's weapon: the pool, the volley cadence, triple shot, the augments and their
// notice, bullets that split and pierce past the enemy just hit, the real damage an
// enemy takes, and the play area's boundary.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "fleet_fixture.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/bull_play.hpp"
#include "game/fleet/bullet_player.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game::testing {
namespace {

using engine::Vec3;

// Counts the fleet's bullets that touch its object.
class HitCounter : public engine::Component {
public:
    int hits = 0;
    void OnTriggerEnter(engine::Collider& col) override {
        // The layer test keeps other colliders that touch the target out of the count.
        if (col.gameObject().layer == kLayerPlayerBullets) ++hits;
    }
};

class Weapon : public FleetTest {
protected:
    // Counts bullets in flight. That differs from the object being switched on: a spent bullet has
    // active false while its object stays on to play the impact.
    int Flying() {
        int n = 0;
        for (const auto& b : weapon().allBullets) n += b && b->active;
        return n;
    }
    HitCounter& Target(Vec3 at, Vec3 size = Vec3{1.0f}) {
        return EnemyStandIn(at, size).AddComponent<HitCounter>();
    }
};

TEST_F(Weapon, ThePoolHoldsOneHundredAndTenSwitchedOffBulletsOfTheCurrentWeapon) {
    // Damage level 2 selects the third weapon, since the level is the index into weapons. That is
    // why BullPlay03 and weapons[2] are expected below.
    Start([](OtherData& o) { o.shipUpgradeLevels[ShipUpgradeMan::damage] = 2; });
    ASSERT_EQ(weapon().allBullets.size(), static_cast<std::size_t>(WeaponMan::kPoolSize));
    for (const auto& b : weapon().allBullets) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->gameObject().ActiveSelf());
        EXPECT_TRUE(b->gameObject().CompareTag("Bullet"));
        EXPECT_EQ(b->gameObject().layer, kLayerPlayerBullets);
        EXPECT_NE(dynamic_cast<BullPlay03*>(b.Get()), nullptr);
        ASSERT_TRUE(b->col);
        EXPECT_TRUE(b->col->isTrigger);
        EXPECT_EQ(b->col->size, Vec3{WeaponMan::kBulletBox});
        // The pool sits under bulletHolder and not under the ships, so bullets do not turn along
        // with the ring.
        EXPECT_TRUE(b->gameObject().transform().IsChildOf(weapon().bulletHolder->transform()));
    }
    EXPECT_FLOAT_EQ(weapon().FireRate(), weapon().weapons[2].fireRate);
}

TEST_F(Weapon, EachDamageLevelHasItsOwnBulletVariant) {
    Start();
    ASSERT_EQ(weapon().weapons.size(), 4u);
    const std::vector<std::string> names = {"Bullet Shard", "Bullet Helix", "Bullet Slug",
                                            "Bullet Lance"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(weapon().weapons[i].bullet.name, names[i]);
    DataMan::Data().shipUpgradeLevels[ShipUpgradeMan::damage] = 3;
    // Changing the saved level does not touch the existing pool. InitBullets rebuilds it for the
    // new weapon and starts again from the first slot.
    weapon().InitBullets();
    EXPECT_EQ(weapon().currentActiveBullet, 0);
    auto* lance = dynamic_cast<BullPlay4*>(weapon().allBullets.front().Get());
    ASSERT_NE(lance, nullptr);
    EXPECT_TRUE(lance->trailRend);
}

TEST_F(Weapon, VolleysComeAtTheFireRateWhileFireIsHeld) {
    Start();
    // Four volleys a second are 15 frames apart, a whole number, so the expected frames can be
    // given exactly.
    weapon().weapons[0].fireRate = 4.0f;
    EnterLevel();
    weapon().firing = true;
    std::vector<int> volleyFrames;
    int last = weapon().currentActiveBullet;
    // Runs 46 frames, so that frame 45 with the fourth volley is still included.
    for (int frame = 0; frame <= 45; ++frame) {
        Frame();
        // A volley shows as a move of the pool index. Four volleys stay far from the end of the
        // pool, so the index does not wrap here.
        if (weapon().currentActiveBullet != last) volleyFrames.push_back(frame);
        last = weapon().currentActiveBullet;
    }
    // At 0, 0.25, 0.5 and 0.75 s.
    EXPECT_EQ(volleyFrames, (std::vector<int>{0, 15, 30, 45}));
}

TEST_F(Weapon, ReleasingFireHoldsTheReloadWhereItWas) {
    Start();
    weapon().weapons[0].fireRate = 4.0f;
    weapon().firing = true;
    // The first frame fires and the others run part of the reload, leaving a remainder to hold.
    Frames(5);
    const float left = weapon().reloadTimer;
    weapon().firing = false;
    Frames(30);
    // The timer stands still for the half second without fire, so letting go and pressing again
    // does not shorten the wait.
    EXPECT_FLOAT_EQ(weapon().reloadTimer, left);
}

TEST_F(Weapon, TripleShotFromThreeShipsLaunchesNineBulletsAVolley) {
    Start([](OtherData& o) { o.fleetUpgrades = 2; });
    weapon().ActivateAugment(WeaponMan::tripleShot);
    weapon().firing = true;
    Frame();
    // Three ships with three bullets each take slots 0 to 8. All of them leave in the first frame,
    // as the reload starts out ready.
    EXPECT_EQ(weapon().currentActiveBullet, 9);
    EXPECT_EQ(Flying(), 9);
    // Each ship's three leave at −10, 0 and +10 degrees from its heading.
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 3; ++k) {
            // Slots are handed out ship by ship, so the middle bullet of ship 1 is number 1 * 3 +
            // 1 = 4.
            BulletPlayer& b = *weapon().allBullets[static_cast<std::size_t>(s * 3 + k)];
            // The angle is taken around the ship's own up axis, so the same signs hold for ships
            // anywhere on the ring.
            const float off = engine::SignedAngle(
                ship(s).transform().Forward(), b.transform().Forward(), ship(s).transform().Up());
            EXPECT_NEAR(off, static_cast<float>(k * 10 - 10), 0.01f)
                << "ship " << s << " bullet " << k;
        }
    }
}

TEST_F(Weapon, KnockedOutShipsDoNotFireButTheReloadStillRuns) {
    Start([](OtherData& o) { o.fleetUpgrades = 1; });
    // Ships without hit upgrades have one point of health, so a single hit knocks each of them
    // out.
    ship(0).TakeHit();
    ship(1).TakeHit();
    weapon().firing = true;
    Frame();
    EXPECT_EQ(weapon().currentActiveBullet, 0);
    // The volley is spent although no bullet left, so the reload does not wait for a ship to come
    // back.
    EXPECT_GT(weapon().reloadTimer, 0.0f);
}

TEST_F(Weapon, ABulletLeavesFromJustAheadOfItsShipAndFliesStraightOut) {
    Start();
    weapon().firing = true;
    Frame();
    // Fire is held for one frame only, so the bullet followed below is the only one launched.
    weapon().firing = false;
    BulletPlayer& b = *weapon().allBullets.front();
    ASSERT_TRUE(b.active);
    const Vec3 start = ship(0).transform().Position() +
                       ship(0).transform().Forward() * BulletPlayer::kMuzzleOffset;
    Frames(10);
    const Vec3 p = b.transform().Position();
    EXPECT_NEAR(p.x, start.x, 1e-3f);
    // Ship 0 faces +Y, so only y changes: by speed times ten frames from the muzzle point, while x
    // stays the same.
    EXPECT_NEAR(p.y, start.y + b.speed * 10.0f * kFrame, 1e-2f);
}

// --- Augments ---------------------------------------------------------------------------

TEST_F(Weapon, ASecondPickupExtendsTheAugmentAndTheNoticeShowsTheTimeLeft) {
    Start();
    WeaponMan::BulletAugment& split = weapon().bulletAugments[WeaponMan::split];
    ASSERT_FLOAT_EQ(split.timerMax, 7.5f);
    const std::string name = split.name;
    engine::Text* notice = weapon().augmentMessage->mainText.Get();
    ASSERT_NE(notice, nullptr);

    weapon().ActivateAugment(WeaponMan::split);
    // No frame has run yet, so ActivateAugment itself must write the notice.
    EXPECT_EQ(notice->text, name + " (7.5s)");
    // Two seconds leave 5.5 s of the first pickup. The second adds its full 7.5 s to that, which
    // makes the 13.0 shown below.
    Frames(120);
    weapon().ActivateAugment(WeaponMan::split);
    EXPECT_EQ(notice->text, name + " (13.0s)");
    // 15 s in all from the first pickup.
    Frames(12 * 60);
    // 2 s and 12 s have passed, so one of the 15 seconds is left.
    EXPECT_TRUE(split.active);
    // One frame more than that last second, to be past the end in spite of rounding.
    Frames(61);
    EXPECT_FALSE(split.active);
    EXPECT_FALSE(weapon().AugmentActive(WeaponMan::split));
}

TEST_F(Weapon, TheFourAugmentsHaveNamesAndDurations) {
    Start();
    ASSERT_EQ(weapon().bulletAugments.size(), 4u);
    for (const auto& a : weapon().bulletAugments) {
        EXPECT_FALSE(a.name.empty());
        EXPECT_GT(a.timerMax, 0.0f);
        EXPECT_FALSE(a.active);
    }
}

TEST_F(Weapon, SplitBulletsPassTheEnemyJustHitAndFlyOnToOthers) {
    Start();
    EnterLevel();
    weapon().ActivateAugment(WeaponMan::split);
    // An enemy above ship 0 and one on each side of it, where the halves fly.
    HitCounter& a = Target(Vec3{0.0f, 6.0f, 0.0f});
    // The side targets are two units tall, from y = 5 to 7, because the halves start where the
    // first bullet struck, near the lower edge of the middle enemy at about 5.5.
    HitCounter& right = Target(Vec3{5.0f, 6.0f, 0.0f}, Vec3{1.0f, 2.0f, 1.0f});
    HitCounter& left = Target(Vec3{-5.0f, 6.0f, 0.0f}, Vec3{1.0f, 2.0f, 1.0f});
    Frame();
    // Launches one bullet straight ahead, without the volley and its reload. It takes slot 0, and
    // the two halves then come from slots 1 and 2 of the same pool.
    weapon().FireActual(ship(0).transform(), 0.0f, nullptr);
    BulletPlayer& first = *weapon().allBullets.front();
    BulletPlayer& h1 = *weapon().allBullets[1];
    BulletPlayer& h2 = *weapon().allBullets[2];
    int frames = 0;
    // The limit of 60 frames ends the test with a failure if the bullet never hits.
    while (first.active && frames < 60) {
        Frame();
        ++frames;
    }
    ASSERT_FALSE(first.active);
    EXPECT_EQ(a.hits, 1);
    // Two halves at −90 and +90 degrees, both passing through the enemy just hit ...
    ASSERT_TRUE(h1.active && h2.active);
    // The halves start in contact with the enemy that was hit. Without the immunity they could end
    // on it at once, so Hit is called directly with that very collider.
    for (BulletPlayer* half : {&h1, &h2}) {
        ASSERT_TRUE(half->immuneCol);
        EXPECT_EQ(&half->immuneCol->gameObject(), &a.gameObject());
        half->Hit(*half->immuneCol);
        EXPECT_TRUE(half->active) << "ended by the enemy it is immune to";
    }
    EXPECT_NEAR(std::fabs(h1.transform().Forward().x), 1.0f, 1e-3f);
    // Opposite signs of x show that one half goes to each side, whichever of them comes first in
    // the pool.
    EXPECT_NEAR(h1.transform().Forward().x, -h2.transform().Forward().x, 1e-3f);
    // ... and flying on to hit the others.
    Frames(30);
    EXPECT_FALSE(h1.active);
    EXPECT_FALSE(h2.active);
    EXPECT_GE(right.hits, 1);
    EXPECT_GE(left.hits, 1);
}

TEST_F(Weapon, PiercingSendsABulletOnStraightAhead) {
    Start();
    EnterLevel();
    weapon().ActivateAugment(WeaponMan::pierce);
    // The near enemy is wide but only 0.6 thick, and the far one stands right behind it on the
    // same line.
    HitCounter& near = Target(Vec3{0.0f, 5.0f, 0.0f}, Vec3{1.6f, 0.6f, 1.0f});
    HitCounter& far = Target(Vec3{0.0f, 9.0f, 0.0f});
    Frame();
    weapon().FireActual(ship(0).transform(), 0.0f, nullptr);
    Frames(60);
    EXPECT_GE(near.hits, 1);
    EXPECT_GE(far.hits, 1);
    // Piercing does not keep the first bullet alive: a second one from the pool carries on, immune
    // to the enemy just hit.
    BulletPlayer& second = *weapon().allBullets[1];
    EXPECT_EQ(&second.immuneCol->gameObject(), &near.gameObject());
}

TEST_F(Weapon, ASpentBulletPlaysItsImpactThenSwitchesOff) {
    Start();
    EnterLevel();
    Target(Vec3{0.0f, 5.0f, 0.0f});
    Frame();
    weapon().FireActual(ship(0).transform(), 0.0f, nullptr);
    BulletPlayer& b = *weapon().allBullets.front();
    int frames = 0;
    while (b.active && frames < 120) {
        Frame();
        ++frames;
    }
    ASSERT_FALSE(b.active);
    Frames(2);  // its collider goes off before the next physics step
    // The object has to stay on so that the impact can play, while its body is hidden and its
    // collider is off, which keeps it from hitting anything more.
    EXPECT_TRUE(b.gameObject().ActiveSelf());
    EXPECT_FALSE(b.body->ActiveSelf());
    EXPECT_FALSE(b.col->Enabled());
    EXPECT_TRUE(b.prtDeath->IsPlaying());
    // The impact lasts 3 / speed seconds, so fast bullets clear sooner. At a speed of 15 that
    // would be 0.2 s, or 12 frames, and two more are added as a margin.
    Frames(static_cast<int>(3.0f / b.speed * 60.0f) + 2);
    EXPECT_FALSE(b.gameObject().ActiveSelf());
}

TEST_F(Weapon, EachWeaponSpreadsTheFleetsDamageOverItsFireRate) {
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        // The game is started afresh for each level, because this loop changes the weapon's fire
        // rate.
        Start([level](OtherData& o) { o.shipUpgradeLevels[ShipUpgradeMan::damage] = level; });
        const MegaInt perBullet = EnemiesMan::instance->damagePerPlayerBullet;
        const float rate = weapon().FireRate();
        // With a rate of one the comparison below would hold even if the damage ignored the rate.
        ASSERT_NE(rate, 1.0f) << "a weapon of its own fire rate";
        // The spawner's figure with a fire rate of one is the damage per second.
        EnemiesMan::instance->SetDamagePerPlayerBullet();
        EXPECT_EQ(EnemiesMan::instance->damagePerPlayerBullet, perBullet)
            << "already up to date at the start";
        weapon().weapons[static_cast<std::size_t>(level)].fireRate = 1.0f;
        weapon().InitBullets();
        // Damage per bullet is damage per second divided by the rate. With 20 a second and a rate
        // of 4 a bullet does 5; at a rate of one it does 20, and 20 / 5 gives the rate back.
        EXPECT_NEAR((EnemiesMan::instance->damagePerPlayerBullet / perBullet).ToFloat(), rate,
                    rate * 1e-5f);
    }
}

TEST_F(Weapon, AnEnemyHitByABulletTakesTheSpawnersDamagePerBullet) {
    Start();
    EnterLevel();
    engine::GameObject& o = EnemyStandIn(Vec3{0.0f, 5.0f, 0.0f});
    auto& enemy = o.AddComponent<Enemy>();
    // The spawner did not make this enemy, so its link to the manager has to be set before
    // CustomAwake.
    enemy.EnemiesManInstance = EnemiesMan::instance;
    enemy.CustomAwake(0, 1.0f, false);
    // A fixed figure replaces the calculated one, so the loss of health can be checked exactly.
    EnemiesMan::instance->damagePerPlayerBullet = MegaInt(20.0f);
    const MegaInt before = enemy.health;
    Frame();
    weapon().FireActual(ship(0).transform(), 0.0f, nullptr);
    Frames(30);
    // The health must fall by one bullet's damage, so a hit counted twice would fail here.
    EXPECT_EQ(enemy.health, before - MegaInt(20.0f));
}

// --- The boundary ---------------------------------------------------------------------------

TEST_F(Weapon, TheBoundarySwitchesBulletsOffAndRemovesEverythingElse) {
    Start();
    engine::GameObject& stray = EnemyStandIn(Vec3{0.0f, 8.0f, 0.0f});
    // A Ref turns empty once its object is destroyed, while the plain reference could then no
    // longer be used.
    engine::Ref<engine::GameObject> strayRef = &stray;
    Frame();
    weapon().FireActual(ship(0).transform(), 0.0f, nullptr);
    BulletPlayer& b = *weapon().allBullets.front();
    // Both objects need a frame inside the play area first, so that the move to 60 units counts as
    // leaving it.
    Frame();
    b.transform().SetPosition(Vec3{60.0f, 0.0f, 0.0f});
    stray.transform().SetPosition(Vec3{0.0f, -60.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(strayRef);
    // The bullet is switched off but not destroyed. Its slot must keep pointing to it, or the pool
    // would shrink with each stray shot.
    ASSERT_TRUE(weapon().allBullets.front());
    EXPECT_FALSE(b.gameObject().ActiveSelf());
    // Back in the pool: its next launch flies again.
    weapon().currentActiveBullet = 0;
    // With the index back at 0, this launch takes the very bullet that left the area and must
    // switch it on again.
    weapon().FireActual(ship(0).transform(), 0.0f, nullptr);
    EXPECT_TRUE(b.gameObject().ActiveSelf());
    EXPECT_TRUE(b.active);
}

TEST_F(Weapon, AnEnemyStrayingOutOfTheBoundaryDiesUncreditedAndIsCounted) {
    Start();
    EnterLevel();
    engine::GameObject& o = EnemyStandIn(Vec3{0.0f, 8.0f, 0.0f});
    auto& enemy = o.AddComponent<Enemy>();
    enemy.EnemiesManInstance = EnemiesMan::instance;
    enemy.CustomAwake(0, 1.0f, false);
    // The enemy is listed by hand, as the spawner would do, so that its removal from the list can
    // be seen.
    EnemiesMan::instance->enemiesList.emplace_back(&enemy);
    EnemiesMan::instance->currLvTotal = 2;  // the level goes on
    const MegaInt money = LevelMan::instance->Money();
    Frames(2);  // one physics step inside
    o.transform().SetPosition(Vec3{0.0f, 60.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(EnemiesMan::instance->enemiesList.empty());
    // The enemy counts as slain for the level's progress, while the unchanged money shows that no
    // reward was paid for it.
    EXPECT_EQ(EnemiesMan::instance->currLvSlain, 1);
    EXPECT_EQ(LevelMan::instance->Money(), money);
}

}  // namespace
}  // namespace game::testing
