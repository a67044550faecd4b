// The tesla array: its own target search (any enemy in reach above the horizon, drawn
// uniformly, never one at 9 units or below the horizon), and its balls of lightning, which
// leave the crown, wander over to the target, hurt it through TakeDamage and linger a
// moment after they are spent.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "beams_fixture.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/defences/bull_tesla.hpp"
#include "game/defences/str_tesla_array.hpp"

namespace game::testing {
namespace {

// Tests the tesla array by moving its clock by hand: a tick lets it search and launch, and frames
// then carry the ball. The first two tests call FindTarget directly and read currentTarget, while
// the last two follow the first ball of the pool from launch to switch-off. The structure has to
// be placed before the enemies, because their positions are measured from it.
class TeslaTest : public BeamsTest {
protected:
    Str_TeslaArray& StartTesla() {
        StartBeams();
        return PlaceBeam<Str_TeslaArray>(kTeslaArray);
    }

    // A point exactly as far from the structure as asked or just beyond, never nearer.
    static engine::Vec3 NotNearerThan(const Structure& s, float distance, float height) {
        // Rounding in the square root and the sum can leave the point a hair inside the distance
        // asked, which would turn the spot meant to lie at 9 units into a valid candidate.
        engine::Vec3 at = FromStructure(s, distance, height);
        const engine::Vec3 from = s.transform().Position();
        const engine::Vec3 out = glm::normalize(at - from);
        while (glm::length(at - from) < distance) at += out * 1e-6f;
        return at;
    }

    // The index is the place in the pool, and the cast is dereferenced unchecked, so it must name
    // an existing Bull_Tesla.
    static Bull_Tesla& Ball(const StructureProjectile& s, int index) {
        return *dynamic_cast<Bull_Tesla*>(s.allBullets[static_cast<std::size_t>(index)].Get());
    }
};

TEST_F(TeslaTest, DrawsEveryCandidateAlikeAndNeverOneOutOfReachOrBelowTheHorizon) {
    struct Spot {
        float distance, height;
        bool candidate;
    };
    struct Case {
        const char* name;
        std::vector<Spot> spots;
    };
    // Candidates at 2 and 8.9 units would show up a draw that favours the nearer. The spot at
    // height -0.5 is only 3 units away, so nothing but the horizon rules it out.
    const Case cases[] = {
        {"one candidate", {{5.0f, 2.0f, true}}},
        {"two candidates, one much nearer", {{2.0f, 1.0f, true}, {8.9f, 3.0f, true}}},
        {"one at 9 and one below the horizon beside a candidate",
         {{8.5f, 2.0f, true}, {9.0f, 2.0f, false}, {3.0f, -0.5f, false}}},
        {"three candidates", {{4.0f, 1.0f, true}, {6.0f, 2.0f, true}, {7.5f, 0.5f, true}}},
    };
    constexpr int kDraws = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Str_TeslaArray& tesla = StartTesla();
        std::vector<Enemy*> enemies;
        std::vector<Enemy*> candidates;
        for (const Spot& s : c.spots) {
            Enemy& e = EnemyAt(NotNearerThan(tesla, s.distance, s.height), MegaInt(1.0e9f), 0.2f);
            enemies.push_back(&e);
            if (s.candidate) candidates.push_back(&e);
        }
        std::map<const Enemy*, int> picks;
        // Reseeding for each case keeps its counts independent of the draws made before it.
        engine::Random::InitState(77);
        for (int i = 0; i < kDraws; ++i) {
            ASSERT_TRUE(tesla.FindTarget(0.0f, Structure::kTargetDistance));
            ++picks[tesla.currentTarget.Get()];
        }
        int counted = 0;
        for (const Enemy* e : candidates) {
            // A candidate never drawn gets a zero entry here, so its share of 0 fails the check
            // below.
            const float share = static_cast<float>(picks[e]) / kDraws;
            // With two candidates the standard error over 3000 draws is about 0.009, so 0.04
            // leaves more than four of them for chance.
            EXPECT_NEAR(share, 1.0f / static_cast<float>(candidates.size()), 0.04f);
            counted += picks[e];
        }
        EXPECT_EQ(counted, kDraws) << "only candidates are ever drawn";
        // Ends this case's game so its enemies cannot be drawn in the next; the references and
        // pointers taken above are invalid afterwards.
        TearDown();
        SetUp();
    }
}

TEST_F(TeslaTest, FindsNothingWithoutACandidateAndSkipsEnemyLayerCollidersWithoutAnEnemy) {
    Str_TeslaArray& tesla = StartTesla();
    EnemyAt(FromStructure(tesla, 4.0f, -1.0f));
    engine::GameObject& stray = scene().CreateObject("NotAnEnemy");
    stray.layer = kLayerEnemies;
    stray.transform().SetPosition(FromStructure(tesla, 3.0f, 1.0f));
    stray.AddComponent<engine::SphereCollider>().isTrigger = true;
    engine::Physics::SyncTransforms();
    // A target set beforehand shows that a failed search clears it; an empty one would prove
    // nothing.
    tesla.currentTarget = EnemyAt(FromStructure(tesla, 30.0f, 5.0f));
    EXPECT_FALSE(tesla.FindTarget(0.0f, Structure::kTargetDistance));
    EXPECT_FALSE(tesla.currentTarget);
    Ticks(1);
    EXPECT_EQ(tesla.reloadTickCount, Structure::kIdleSearchTicks);
}

TEST_F(TeslaTest, TheBallLeavesTheCrownWandersToItsTargetAndHurtsItOnce) {
    Str_TeslaArray& tesla = StartTesla();
    // A factor other than 1 makes the multiplication visible: if it were left out, the ratio below
    // would be 0.5.
    ArkUpgradeMan::ArkUpgrades[1] = 2.0f;
    Enemy& enemy = EnemyAt(FromStructure(tesla, 4.0f, 2.0f), tesla.DamagePerShot() * MegaInt(1000));
    const MegaInt full = enemy.health;
    const engine::Vec3 crown =
        tesla.transform().Position() + tesla.transform().Up() * Str_TeslaArray::kCrownHeight;
    Ticks(1);
    Bull_Tesla& ball = Ball(tesla, 0);
    EXPECT_EQ(tesla.currentActiveBullet, 1);
    EXPECT_LT(glm::length(ball.transform().Position() - crown), 1e-4f);
    EXPECT_TRUE(ball.active);
    EXPECT_TRUE(ball.gameObject().ActiveSelf());
    EXPECT_TRUE(ball.partMain->IsPlaying());
    // The ball carries the plain damage; the factor of 2 shows only in the health lost.
    EXPECT_EQ(ball.damage, tesla.DamagePerShot());

    ASSERT_TRUE(FramesUntil([&] { return enemy.health < full; }, 10.0f))
        << "the ball never arrived";
    EXPECT_NEAR(Ratio(full - enemy.health, Landed(tesla.DamagePerShot())), 1.0f, 1e-4f);
    EXPECT_FALSE(ball.active);
    EXPECT_FALSE(ball.col->Enabled());
    EXPECT_FALSE(ball.partMain->IsEmitting());
    const MegaInt afterHit = enemy.health;
    // It stays for its sparks, then goes out; it never strikes twice.
    Seconds(1.9f);
    // The checks at 1.9 and 2.1 seconds bracket the two seconds a spent ball lingers.
    EXPECT_TRUE(ball.gameObject().ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(ball.gameObject().ActiveSelf());
    EXPECT_EQ(enemy.health, afterHit);
}

TEST_F(TeslaTest, ABallWhoseTargetIsGoneStopsWhereItIsAndGoesOutTwoSecondsLater) {
    Str_TeslaArray& tesla = StartTesla();
    // Far enough away that the ball is still in flight after five frames, when the enemy is
    // removed.
    Enemy& enemy = EnemyAt(FromStructure(tesla, 8.0f, 3.0f));
    Ticks(1);
    Bull_Tesla& ball = Ball(tesla, 0);
    Frames(5);
    ASSERT_TRUE(ball.active);
    scene().Destroy(enemy.gameObject());
    Frames(2);
    EXPECT_FALSE(ball.active);
    const engine::Vec3 stopped = ball.transform().Position();
    Seconds(1.5f);
    EXPECT_EQ(ball.transform().Position(), stopped);
    EXPECT_TRUE(ball.gameObject().ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(ball.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
