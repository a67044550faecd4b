// The flak cannon: a burst is its whole pool of 25 pellets with a 25th of the shot each,
// a pellet flies on through the enemy it hurts and can hurt the next one, pellets are put
// away after 2.5 s, and a new burst takes back the pellets still in flight.
#include <vector>

#include "engine/physics/rigidbody.hpp"
#include "game/defences/bull_flak.hpp"
#include "game/defences/str_flak_cannon.hpp"
#include "guns_fixture.hpp"

namespace game::testing {
namespace {

class FlakTest : public GunsTest {
protected:
    Str_FlakCannon& PlaceFlak() {
        StartGuns();
        return PlaceGun<Str_FlakCannon>(kFlakCannon);
    }
    // A shot of exactly 100: 5 per tick × reload 4 × the ×5 of a shot.
    static void ShotOfOneHundred(Str_FlakCannon& flak) {
        flak.reloadTime = 4.0f;
        flak.damagePerTick = MegaInt(5);
        ASSERT_EQ(flak.DamagePerShot(), MegaInt(100));
    }
    static engine::Vec3 Muzzle(const Str_FlakCannon& flak) {
        const engine::Transform& g = flak.mainGun->transform();
        return g.Position() + g.Forward() * Str_FlakCannon::kMuzzleForward;
    }
    // A whole number of units per second from 5 to 10 (a unit of mass takes the impulse).
    static void ExpectLaunchSpeed(float speed) {
        EXPECT_NEAR(speed, std::round(speed), 1e-4f);
        EXPECT_GE(std::lround(speed), 5);
        EXPECT_LE(std::lround(speed), 10);
    }
    // The widest a pellet leaves off the aim: up to half the spread about two axes.
    static float WidestDeviation() {
        const float half = Bull_Flak::spread * 0.5f * engine::kDeg2Rad;
        return std::acos(std::cos(half) * std::cos(half)) * engine::kRad2Deg + 0.01f;
    }
};

TEST_F(FlakTest, ABurstFiresAllTwentyFivePelletsFromTheMuzzleEachWithATwentyFifthOfTheShot) {
    Str_FlakCannon& flak = PlaceFlak();
    ShotOfOneHundred(flak);
    const engine::Vec3 at = FromStructure(flak, 6.0f, 2.0f);
    EnemyAt(at);
    const std::vector<Bull_Flak*> pellets = Pool<Bull_Flak>(flak);
    ASSERT_EQ(pellets.size(), 25u);
    EXPECT_EQ(Flying(flak), 0);
    const engine::Vec3 muzzle = Muzzle(flak);
    Ticks(1);
    EXPECT_EQ(Flying(flak), 25);
    for (const Bull_Flak* p : pellets) {
        EXPECT_EQ(p->damage, MegaInt(4));
        EXPECT_LT(glm::distance(p->transform().Position(), muzzle), 1e-4f);
        ExpectLaunchSpeed(engine::Magnitude(p->rB->velocity));
        EXPECT_LE(engine::Angle(p->rB->velocity, at - muzzle), WidestDeviation());
        EXPECT_FLOAT_EQ(p->destructionTimer, Bull_Flak::kLifetime);
    }
}

TEST_F(FlakTest, OnePelletHurtsTwoEnemiesInARowAndFliesOn) {
    Str_FlakCannon& flak = PlaceFlak();
    // Far from the planet and its defences: a pellet, an enemy a unit ahead, another behind it.
    const engine::Vec3 from{0.0f, 7.0f, 0.0f};
    const engine::Vec3 ahead = engine::Normalized(engine::Vec3{1.0f, 0.2f, 0.0f});
    Enemy& first = EnemyAt(from + ahead * 1.0f, MegaInt(1000), 0.5f);
    Enemy& second = EnemyAt(from + ahead * 2.2f, MegaInt(1000), 0.5f);
    Bull_Flak& pellet = *Pool<Bull_Flak>(flak).front();
    pellet.transform().SetPosition(from);
    ASSERT_TRUE(pellet.Activate(first, MegaInt(4)));
    ASSERT_TRUE(FramesUntil([&] { return second.health < MegaInt(1000); }, 1.0f));
    EXPECT_EQ(first.health, MegaInt(1000) - Landed(MegaInt(4)));
    EXPECT_EQ(second.health, MegaInt(1000) - Landed(MegaInt(4)));
    EXPECT_TRUE(pellet.gameObject().ActiveSelf());
    // Its 2.5 s run out, it is put away.
    Frames(static_cast<int>(2.5f / kFrame));
    EXPECT_FALSE(pellet.gameObject().ActiveSelf());
}

TEST_F(FlakTest, ANewBurstTakesBackThePelletsStillInFlight) {
    Str_FlakCannon& flak = PlaceFlak();
    const engine::Vec3 at = FromStructure(flak, 8.0f, 6.0f);
    EnemyAt(at, MegaInt(1.0e30f), 0.05f);
    flak.reloadTime = 4.0f;
    Ticks(1);
    Frames(30);
    ASSERT_EQ(Flying(flak), 25);
    const engine::Vec3 muzzle = Muzzle(flak);
    for (const Bull_Flak* p : Pool<Bull_Flak>(flak))
        ASSERT_GT(glm::distance(p->transform().Position(), muzzle), 1.0f);
    Ticks(5);
    EXPECT_EQ(Flying(flak), 25);
    for (const Bull_Flak* p : Pool<Bull_Flak>(flak)) {
        EXPECT_LT(glm::distance(p->transform().Position(), muzzle), 1e-4f);
        EXPECT_FLOAT_EQ(p->destructionTimer, Bull_Flak::kLifetime);
        // The old flight is forgotten: the pellet leaves at its launch speed, towards the aim.
        ExpectLaunchSpeed(engine::Magnitude(p->rB->velocity));
        EXPECT_LE(engine::Angle(p->rB->velocity, at - muzzle), WidestDeviation());
    }
}

}  // namespace
}  // namespace game::testing
