// The laser relay: its beam widens while it has a target and narrows twice as fast without
// one, reaches the enemy its ray meets, and burns only once it is wider than 0.1 (a target
// acquired after idling is spared at a fire tick 0.5 s later and burnt at one 1.2 s later).
// The converging sparks and the hum follow the beam.
#include "beams_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/defences/str_laser_relay.hpp"
#include "game/shell/sound_player.hpp"

namespace game::testing {
namespace {

class LaserRelayTest : public BeamsTest {
protected:
    Str_LaserRelay& StartRelay() {
        StartBeams();
        return PlaceBeam<Str_LaserRelay>(kLaserRelay);
    }
};

TEST_F(LaserRelayTest, ATargetAcquiredAfterIdlingIsSparedAtHalfASecondAndBurntAtOnePointTwo) {
    Str_LaserRelay& relay = StartRelay();
    ArkUpgradeMan::ArkUpgrades[1] = 2.0f;
    Frames(60);
    ASSERT_EQ(relay.lRendWidth, 0.0f);
    Enemy& enemy = EnemyAt(FromStructure(relay, 4.0f, 1.5f), relay.DamagePerShot() * MegaInt(1000));
    const MegaInt full = enemy.health;
    Ticks(1);
    ASSERT_EQ(relay.currentTarget.Get(), &enemy);
    EXPECT_EQ(enemy.health, full) << "the shot in the tick of acquisition finds no beam";

    Seconds(0.5f);
    EXPECT_NEAR(relay.lRendWidth, 0.05f, 0.002f);
    EXPECT_FALSE(relay.charged);
    relay.FireStructure();
    EXPECT_EQ(enemy.health, full);

    Seconds(0.7f);
    EXPECT_NEAR(relay.lRendWidth, 0.12f, 0.002f);
    EXPECT_TRUE(relay.charged);
    relay.FireStructure();
    EXPECT_NEAR(Ratio(full - enemy.health, Landed(relay.DamagePerShot())), 1.0f, 1e-4f);
}

TEST_F(LaserRelayTest, TheBeamWidensToItsMostWithATargetAndNarrowsTwiceAsFastWithout) {
    Str_LaserRelay& relay = StartRelay();
    SoundPlayer::SetVolume(SoundPlayer::effect, 0.8f);
    Enemy& enemy = EnemyAt(FromStructure(relay, 5.0f, 1.0f));
    Ticks(1);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(relay.lRendWidth, Str_LaserRelay::kMaxWidth);
    EXPECT_TRUE(relay.prt->IsEmitting());
    for (const engine::LineRenderer* line : {relay.lRend.Get(), relay.lRendFade.Get()}) {
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(line->startWidth, relay.lRendWidth);
        EXPECT_FLOAT_EQ(line->endWidth, relay.lRendWidth);
    }
    EXPECT_NEAR(relay.laserSound->Volume(),
                relay.lRendWidth * 5.0f * SoundPlayer::GetVolume(SoundPlayer::effect), 1e-5f);

    scene().Destroy(enemy.gameObject());
    Frame();
    Seconds(0.5f);
    EXPECT_NEAR(relay.lRendWidth, Str_LaserRelay::kMaxWidth - 0.1f, 0.004f);
    EXPECT_FALSE(relay.charged);
    EXPECT_FALSE(relay.prt->IsEmitting());
    EXPECT_FLOAT_EQ(relay.lRend->GetPosition(1).z, Str_LaserRelay::kIdleLength);
    EXPECT_NEAR(relay.laserSound->Volume(),
                relay.lRendWidth * 5.0f * SoundPlayer::GetVolume(SoundPlayer::effect), 1e-5f);
    Seconds(0.5f);
    EXPECT_EQ(relay.lRendWidth, 0.0f);
}

TEST_F(LaserRelayTest, TheBeamReachesTheEnemyItsRayMeetsAndRunsOnWhenItMeetsNothing) {
    Str_LaserRelay& relay = StartRelay();
    // Straight up from the relay: nothing lies along its front until it has turned.
    const float distance = 3.0f, radius = 0.3f;
    Enemy& enemy = EnemyAt(FromStructure(relay, distance, distance), MegaInt(1.0e9f), radius);
    Ticks(1);
    Frame();
    EXPECT_FLOAT_EQ(relay.lRend->GetPosition(1).z, Str_LaserRelay::kHitLength);
    Seconds(2.0f);
    EXPECT_GT(glm::dot(relay.transform().Forward(),
                       glm::normalize(enemy.transform().Position() - relay.transform().Position())),
              0.999f);
    EXPECT_NEAR(relay.lRend->GetPosition(1).z, distance - radius, 0.02f);
}

}  // namespace
}  // namespace game::testing
