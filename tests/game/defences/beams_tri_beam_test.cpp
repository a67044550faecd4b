// The tri-beam: its shot burns the target the moment it fires, whatever its ray meets; the
// beam is drawn from the next prong in turn (1, 2, 0, 1 with three), out to the enemy its
// ray meets, with sparks there, and fades.
#include <string>
#include <vector>

#include "beams_fixture.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/defences/str_tri_beam.hpp"

namespace game::testing {
namespace {

class TriBeamTest : public BeamsTest {
protected:
    Str_TriBeam& StartTriBeam() {
        StartBeams();
        return PlaceBeam<Str_TriBeam>(kTriBeam);
    }
    static float Width(const Str_TriBeam& t, std::size_t i) { return t.lRends[i]->startWidth; }
    static void Shoot(const Structure& s) { Ticks(s.reloadTickCount + 1); }
};

TEST_F(TriBeamTest, EveryBeamStartsAsNothing) {
    Str_TriBeam& tri = StartTriBeam();
    ASSERT_EQ(tri.lRends.size(), 3u);
    for (const auto& line : tri.lRends) {
        ASSERT_TRUE(line);
        EXPECT_EQ(line->startWidth, 0.0f);
        EXPECT_EQ(line->endWidth, 0.0f);
        EXPECT_EQ(line->GetPosition(1), line->GetPosition(0));
    }
}

TEST_F(TriBeamTest, ConsecutiveShotsAreDrawnFromBeamsOneTwoZeroOne) {
    Str_TriBeam& tri = StartTriBeam();
    const float radius = 0.5f;
    Enemy& enemy = EnemyAt(FromStructure(tri, 4.0f, 0.3f), MegaInt(1.0e9f), radius);
    const std::size_t expected[] = {1, 2, 0, 1};
    for (const std::size_t beam : expected) {
        SCOPED_TRACE("beam " + std::to_string(beam));
        Shoot(tri);
        EXPECT_EQ(tri.lineIndex, static_cast<int>(beam));
        Frame();
        ASSERT_FALSE(tri.firing);
        ASSERT_TRUE(tri.fired);
        std::size_t widest = 0;
        for (std::size_t i = 1; i < tri.lRends.size(); ++i)
            if (Width(tri, i) > Width(tri, widest)) widest = i;
        EXPECT_EQ(widest, beam);
        EXPECT_NEAR(Width(tri, beam), Str_TriBeam::kBeamWidth - Str_TriBeam::kFadeRate * kFrame,
                    1e-5f);
        // Out along the aim as far as its ray went: to the enemy's surface.
        EXPECT_NEAR(tri.lRends[beam]->GetPosition(1).z,
                    glm::length(tri.hitPos - tri.transform().Position()), 1e-4f);
        EXPECT_NEAR(glm::length(tri.hitPos - enemy.transform().Position()), radius, 0.01f);
        EXPECT_TRUE(tri.prtHit->IsPlaying());
        EXPECT_LT(glm::length(tri.prtHit->transform().Position() - tri.hitPos), 1e-4f);
        Frames(12);
    }
}

TEST_F(TriBeamTest, TheShotBurnsAtOnceEvenWhenItsRayMeetsNothing) {
    Str_TriBeam& tri = StartTriBeam();
    ArkUpgradeMan::ArkUpgrades[1] = 4.0f;
    // Straight above the slot: the turret's first ray, along its front, misses.
    Enemy& enemy = EnemyAt(FromStructure(tri, 3.0f, 3.0f), tri.DamagePerShot() * MegaInt(1000));
    const MegaInt full = enemy.health;
    Ticks(1);
    EXPECT_NEAR(Ratio(full - enemy.health, Landed(tri.DamagePerShot())), 1.0f, 1e-4f);
    Frame();
    EXPECT_FALSE(tri.firing);
    EXPECT_FALSE(tri.fired);
    for (std::size_t i = 0; i < tri.lRends.size(); ++i) EXPECT_EQ(Width(tri, i), 0.0f);
}

TEST_F(TriBeamTest, DrawnBeamsFadeAwayAndTheTurretStopsTurningWhenItsTargetIsGone) {
    Str_TriBeam& tri = StartTriBeam();
    Enemy& enemy = EnemyAt(FromStructure(tri, 4.0f, 0.3f), MegaInt(1.0e9f), 0.5f);
    Shoot(tri);
    Frame();
    ASSERT_GT(Width(tri, 1), 0.1f);
    scene().Destroy(enemy.gameObject());
    Seconds(0.4f);
    EXPECT_NEAR(Width(tri, 1), Str_TriBeam::kBeamWidth - Str_TriBeam::kFadeRate * (0.4f + kFrame),
                0.005f);
    const engine::Quat held = tri.transform().Rotation();
    Seconds(0.4f);
    EXPECT_EQ(Width(tri, 1), 0.0f);
    Frame();
    EXPECT_FALSE(tri.fired);
    EXPECT_EQ(tri.transform().Rotation(), held);
}

}  // namespace
}  // namespace game::testing
