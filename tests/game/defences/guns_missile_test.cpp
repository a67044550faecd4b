// The missile silo: a salvo is four missiles 0.3–0.6 s apart and ends when its target
// dies; missiles tumble out, light their motor after 2.4 s and home in, and switch off when
// their target is gone; the turntable only yaws and the launcher only tilts within its
// limits; the missiles wear the silo's upgrade texture.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "game/defences/bull_missile.hpp"
#include "game/defences/str_missile_silo.hpp"
#include "guns_fixture.hpp"

namespace game::testing {
namespace {

// Plays one silo per world against a placed enemy and reads the pooled missiles' public state
// straight from the silo. A test places the silo, then the enemy, lets a tick start the salvo and
// runs frames for the launches and the flight. LaunchTimes watches the pool's active flags and
// turns them into a list of launch times, which the two salvo tests count and space out. Where a
// test needs a salvo or a flight to run its course, the enemy gets far more health than the
// missiles can take.
class MissileTest : public GunsTest {
protected:
    // Starts the world anew on each call, so a test that wants a second silo must run TearDown and
    // SetUp in between.
    Str_MissileSilo& PlaceSilo() {
        StartGuns();
        return PlaceGun<Str_MissileSilo>(kMissileSilo);
    }
    // Runs frames for `seconds`, noting the game time at which each missile left.
    std::vector<double> LaunchTimes(const Str_MissileSilo& silo, float seconds,
                                    const std::function<void(int)>& afterLaunch = {}) {
        std::vector<double> times;
        // With every flag false at first, a missile already out on entry is still noted, at the
        // time of the first frame run here.
        std::vector<bool> out(silo.allBullets.size(), false);
        for (float t = 0.0f; t < seconds; t += kFrame) {
            Frame();
            for (std::size_t i = 0; i < out.size(); ++i) {
                const bool on = silo.allBullets[i]->gameObject().ActiveSelf();
                // Only the step from off to on is a launch; a missile that stays on over many
                // frames is counted once.
                if (on && !out[i]) {
                    times.push_back(engine::Time::time);
                    // The callback gets the count including this launch and runs before the next
                    // frame, so it can change the world between two launches. The check is needed
                    // because calling an empty std::function throws.
                    if (afterLaunch) afterLaunch(static_cast<int>(times.size()));
                }
                // Stored for missiles that went off as well, so one put away and launched again
                // counts as a new launch.
                out[i] = on;
            }
        }
        return times;
    }
};

TEST_F(MissileTest, ASalvoIsFourMissilesThreeToSixTenthsOfASecondApartWithAQuarterOfTheShotEach) {
    Str_MissileSilo& silo = PlaceSilo();
    ASSERT_EQ(silo.allBullets.size(), 8u);
    EnemyAt(FromStructure(silo, 8.5f, 6.0f), MegaInt(1.0e30f), 0.05f);
    Ticks(1);
    EXPECT_TRUE(silo.firing);
    // Four missiles leave three gaps of at most 0.6 s, about 1.8 s in all; the rest of the 4 s
    // would show a fifth one.
    const std::vector<double> times = LaunchTimes(silo, 4.0f);
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.3 - 1e-6);
        // Launches are seen only once a frame, so a gap may look up to one frame longer than the
        // wait behind it.
        EXPECT_LE(times[i] - times[i - 1], 0.6 + kFrame + 1e-6);
    }
    EXPECT_FALSE(silo.firing);
    EXPECT_EQ(Flying(silo), 4);
    for (Bull_Missile* m : Pool<Bull_Missile>(silo)) {
        // The pool holds eight and the salvo uses four; the others carry no damage from this shot.
        if (!m->gameObject().ActiveSelf()) continue;
        EXPECT_EQ(m->damage, silo.DamagePerShot() / MegaInt(4));
    }
}

TEST_F(MissileTest, ATargetKilledAfterTheSecondMissileEndsTheSalvoAndItsMissilesSwitchOff) {
    Str_MissileSilo& silo = PlaceSilo();
    Enemy& enemy = EnemyAt(FromStructure(silo, 8.5f, 6.0f), MegaInt(1.0e30f), 0.05f);
    Ticks(1);
    // The second missile leaves at most about 0.6 s after the first and lights its motor 2.4 s
    // later, near 3.0 s, so 3.6 s covers both ignitions as well as the launches that must not
    // come.
    const std::vector<double> times = LaunchTimes(silo, 3.6f, [&](int launched) {
        if (launched == 2) enemy.DestroyEffect(false);
    });
    EXPECT_EQ(times.size(), 2u);
    EXPECT_FALSE(silo.firing);
    // They tumble on until their motors light, find nothing to home in on and go dark.
    for (Bull_Missile* m : Pool<Bull_Missile>(silo)) {
        if (!m->gameObject().ActiveSelf()) continue;
        EXPECT_EQ(m->currentStage, Bull_Missile::spent);
        EXPECT_FALSE(m->active);
        EXPECT_FALSE(m->col->Enabled());
        EXPECT_FALSE(m->obj->ActiveSelf());
        EXPECT_FALSE(m->partTrail->IsEmitting());
        EXPECT_FALSE(m->audSrcHum->IsPlaying());
    }
    // A spent missile may keep its object active for a while with its parts switched off; after
    // these frames the objects must be off too.
    Frames(70);
    EXPECT_EQ(Flying(silo), 0);
}

TEST_F(MissileTest, AMissileTumblesOutThenLightsItsMotorAndHomesInOnItsTarget) {
    Str_MissileSilo& silo = PlaceSilo();
    Enemy& enemy =
        EnemyAt(FromStructure(silo, 6.0f, 4.0f), silo.DamagePerShot() * MegaInt(100), 0.3f);
    // Read back from the enemy, so the later comparison uses the health it really started with.
    const MegaInt full = enemy.health;
    Ticks(1);
    Frames(2);
    Bull_Missile& m = *Pool<Bull_Missile>(silo).front();
    ASSERT_TRUE(m.active);
    EXPECT_EQ(m.currentStage, Bull_Missile::ejected);
    EXPECT_FALSE(m.rBody->isKinematic);
    EXPECT_LE(engine::Magnitude(m.rBody->angularVelocity), Bull_Missile::kMaxTumble + 1e-3f);
    EXPECT_FALSE(m.partTrail->IsEmitting());
    // Waits for any stage after the ejection, not for homing itself, so a missile that goes
    // straight to spent fails on the stage check below and not on a timeout.
    ASSERT_TRUE(FramesUntil([&] { return m.currentStage != Bull_Missile::ejected; }, 3.0f));
    // The timer is read at the end of the frame in which it passed the ignition time, so it may be
    // up to a frame over.
    EXPECT_NEAR(m.timer, Bull_Missile::kIgnitionTime, kFrame * 1.5f);
    EXPECT_EQ(m.currentStage, Bull_Missile::homing);
    EXPECT_TRUE(m.rBody->isKinematic);
    EXPECT_TRUE(m.partTrail->IsEmitting());
    ASSERT_TRUE(FramesUntil([&] { return !m.active; }, 10.0f));
    // The missile going inactive only says that its flight is over; the lost health shows that
    // something landed.
    EXPECT_LT(enemy.health, full);
    EXPECT_FALSE(m.partTrail->IsEmitting());
}

TEST_F(MissileTest, AMissileLaunchedAgainInMidFlightStartsColdFromItsTube) {
    Str_MissileSilo& silo = PlaceSilo();
    Enemy& enemy = EnemyAt(FromStructure(silo, 8.5f, 6.0f), MegaInt(1.0e30f), 0.05f);
    Ticks(1);
    Frames(2);
    Bull_Missile& m = *Pool<Bull_Missile>(silo).front();
    // Homing comes first because by then the timer, the kinematic flag and the trail have all left
    // their launch values, so the checks below prove a real reset.
    ASSERT_TRUE(FramesUntil([&] { return m.currentStage == Bull_Missile::homing; }, 3.0f));
    ASSERT_TRUE(m.partTrail->IsEmitting());
    ASSERT_TRUE(m.Activate(enemy, MegaInt(1)));
    EXPECT_EQ(m.currentStage, Bull_Missile::ejected);
    // Exact equality works because no frame runs between Activate and this check.
    EXPECT_EQ(m.timer, 0.0f);
    EXPECT_FALSE(m.rBody->isKinematic);
    EXPECT_FALSE(m.partTrail->IsEmitting());
    EXPECT_FALSE(m.audSrcHum->IsPlaying());
    EXPECT_TRUE(m.active);
}

TEST_F(MissileTest, TheTurntableOnlyYawsAndTheLauncherOnlyTiltsBetweenTenAndFiftyDegreesUp) {
    struct Case {
        const char* name;
        float height;  // of the target above the silo's horizon, at a distance of 7
        float side;    // and off to its right
    };
    const Case cases[] = {
        {"overhead", 6.9f, 0.5f},
        {"low on the horizon", 0.3f, 3.0f},
        {"behind, half way up", 3.5f, -5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Str_MissileSilo& silo = PlaceSilo();
        EnemyAt(FromStructure(silo, 7.0f, c.height) + silo.transform().Right() * c.side,
                MegaInt(1.0e30f), 0.05f);
        Ticks(1);
        Frames(120);
        const engine::Vec3 yaw = silo.latMover->transform().LocalEulerAngles();
        const engine::Vec3 tilt = silo.longMover->transform().LocalEulerAngles();
        EXPECT_NEAR(yaw.x, 0.0f, 1e-3f);
        EXPECT_NEAR(yaw.z, 0.0f, 1e-3f);
        EXPECT_GE(tilt.x, Str_MissileSilo::kPitchLow - 1e-3f);
        EXPECT_LE(tilt.x, Str_MissileSilo::kPitchHigh + 1e-3f);
        // Brings an angle just under 360 back to near zero: 359.9995 + 180 is 539.9995, fmod
        // leaves 179.9995, and taking 180 off gives -0.0005.
        EXPECT_NEAR(std::fmod(tilt.y + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(tilt.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        // The turntable has turned to face the target's bearing.
        const engine::Vec3 up = silo.transform().Up();
        // The height is taken out first, since the turntable cannot follow it; even the overhead
        // target keeps a bearing through its offset of 0.5 to the side.
        const engine::Vec3 bearing = engine::ProjectOnPlane(
            silo.currentTarget->transform().Position() - silo.latMover->transform().Position(), up);
        EXPECT_LT(engine::Angle(silo.latMover->transform().Forward(), bearing), 2.0f);
        TearDown();
        // The last SetUp leaves a world for the TearDown that the test framework calls after the
        // test.
        SetUp();
    }
}

TEST_F(MissileTest, TheMissilesWearTheSilosUpgradeTexture) {
    Str_MissileSilo& silo = PlaceSilo();
    silo.SetMatIndex(2);
    const engine::TexturePtr& tier = level().upgradeMats[2];
    int dressed = 0;
    // The true asks for inactive children as well, which the missiles waiting in the pool are.
    for (engine::Renderer* r : silo.bulletHolder->GetComponentsInChildren<engine::Renderer>(true)) {
        if (r->gameObject().CompareTag("Effect")) {
            EXPECT_NE(r->SharedMaterial()->mainTexture(), tier);
            continue;
        }
        EXPECT_EQ(r->SharedMaterial()->mainTexture(), tier);
        ++dressed;
    }
    // One dressed renderer for each of the eight pooled missiles; without the count the loop would
    // also pass if it found none.
    EXPECT_EQ(dressed, 8);
}

}  // namespace
}  // namespace game::testing
