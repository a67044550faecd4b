// Particle counts from bursts, rates and lifetimes, simulated headless through the frame
// loop, and the scene-wide budget of the quality level.
#include <gtest/gtest.h>

#include "engine/platform/app.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_system.hpp"

namespace {

using engine::ParticleBurst;
using engine::ParticleSystem;

// The quality level is shared by the whole program, so it is set to 3 before each test and again
// afterwards. Otherwise the budget test, which lowers it to 0, could starve later tests of
// particles.
class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() : app(Options()) {
        app.Init();
        engine::AddRenderer(app);
        engine::QualitySettings::SetQualityLevel(3);
    }
    ~ParticleTest() override { engine::QualitySettings::SetQualityLevel(3); }
    static engine::AppOptions Options() {
        engine::AppOptions o;
        o.headless = true;
        o.seed = 5;
        return o;
    }
    // With no steady rate, particles come only from what a test asks for, and ten seconds of life
    // outlast most of the runs here. A test about rates or lifetimes overrides these values.
    ParticleSystem& Make(const char* name = "PS") {
        auto& ps = app.scene().CreateObject(name).AddComponent<ParticleSystem>();
        ps.rateOverTime = 0.0f;
        ps.startLifetime = 10.0f;
        return ps;
    }
    // At the default step of 0.05 s, twenty frames make one second.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) app.Frame(dt);
    }
    engine::App app;
};

TEST_F(ParticleTest, BurstCountsStayInTheirRange) {
    struct Case {
        int min, max;
    };
    // The last row has its limits swapped, and the count must still fall between 10 and 20.
    for (const Case c : {Case{30, 30}, Case{10, 20}, Case{20, 10}}) {
        ParticleSystem& ps = Make();
        ps.bursts = {ParticleBurst{0.0f, c.min, c.max, 1, 1.0f}};
        Frames(1);
        EXPECT_GE(ps.ParticleCount(), std::min(c.min, c.max));
        EXPECT_LE(ps.ParticleCount(), std::max(c.min, c.max));
        Frames(5);
        EXPECT_LE(ps.ParticleCount(), std::max(c.min, c.max)) << "one cycle: the burst fires once";
        app.scene().Destroy(ps.gameObject());
        // Together with the zero total below, this shows that a destroyed system gives its
        // particles back to the shared count.
        Frames(1);
    }
    EXPECT_EQ(ParticleSystem::TotalParticles(), 0);
}

TEST_F(ParticleTest, RepeatedBurstsAndRateAddUp) {
    ParticleSystem& ps = Make();
    ps.duration = 10.0f;
    // Three cycles of five, the later ones 0.25 s apart, make 15 in all.
    ps.bursts = {ParticleBurst{0.5f, 5, 5, 3, 0.25f}};  // at 0.5, 0.75 and 1.0 s
    // The checks fall between the bursts, at 0.4, 0.6 and 1.1 s, so rounding in the summed frame
    // times cannot move a burst across a check.
    Frames(8);   // 0.4 s
    EXPECT_EQ(ps.ParticleCount(), 0);
    Frames(4);   // 0.6 s
    EXPECT_EQ(ps.ParticleCount(), 5);
    Frames(10);  // 1.1 s
    EXPECT_EQ(ps.ParticleCount(), 15);
    Frames(20);
    EXPECT_EQ(ps.ParticleCount(), 15) << "three cycles only";

    ParticleSystem& steady = Make("Steady");
    steady.rateOverTime = 40.0f;
    Frames(20);  // one second
    // One second at 40 a second gives 40, with one either way allowed for where the last frame
    // falls.
    EXPECT_NEAR(steady.ParticleCount(), 40, 1);
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetimeAndOneShotsFinish) {
    ParticleSystem& ps = Make();
    ps.looping = false;
    // Emission ends after 0.2 s but the particles live for 0.5 s. After one frame all 12 exist,
    // and after eleven, at 0.55 s, both times have run out and the system is no longer alive.
    ps.duration = 0.2f;
    ps.startLifetime = engine::FloatRange{0.5f, 0.5f};
    ps.bursts = {ParticleBurst{0.0f, 12, 12, 1, 1.0f}};
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 12);
    EXPECT_TRUE(ps.IsPlaying());
    Frames(10);  // 0.55 s
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(ParticleSystem::TotalParticles(), 0);
}

TEST_F(ParticleTest, StopAndPlayReachTheChildren) {
    ParticleSystem& parent = Make("Parent");
    parent.rateOverTime = 20.0f;
    engine::GameObject& child = parent.gameObject().CreateChild("Child");
    auto& inner = child.AddComponent<ParticleSystem>();
    inner.rateOverTime = 20.0f;
    Frames(4);
    EXPECT_TRUE(inner.IsEmitting());

    // The first argument reaches the children and the second clears the particles at once. The
    // frames that follow show that neither system goes on emitting.
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying());
    EXPECT_EQ(inner.ParticleCount(), 0);
    Frames(4);
    EXPECT_EQ(parent.ParticleCount() + inner.ParticleCount(), 0);

    // With false only the parent starts; the call without an argument below takes the child along.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying());
    parent.Play();
    EXPECT_TRUE(inner.IsPlaying());

    // Stopping without clearing lets the particles fade out.
    Frames(4);
    // No frame runs between the two counts, so any difference would come from Stop itself.
    const int before = inner.ParticleCount();
    inner.Stop(false);
    EXPECT_TRUE(inner.IsAlive());
    EXPECT_EQ(inner.ParticleCount(), before);
}

TEST_F(ParticleTest, TheQualityBudgetCapsEverySystemTogether) {
    engine::QualitySettings::SetQualityLevel(0);
    const int budget = engine::QualitySettings::Current().particleBudget;
    ParticleSystem& a = Make("A");
    ParticleSystem& b = Make("B");
    // Raised far out of the way, so that only the shared budget can limit the two systems. The
    // first uses it up and the second gets nothing.
    a.maxParticles = b.maxParticles = 100000;
    a.Emit(budget);
    b.Emit(50);
    EXPECT_EQ(a.ParticleCount(), budget);
    EXPECT_EQ(b.ParticleCount(), 0);
    EXPECT_EQ(ParticleSystem::TotalParticles(), budget);

    // The per-system cap also holds.
    a.Clear();
    // Clearing the first system has freed the budget, so now the limit of 7 is what cuts the 50
    // down.
    b.maxParticles = 7;
    b.Emit(50);
    EXPECT_EQ(b.ParticleCount(), 7);

    engine::QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3) << "out of range is clamped";
    EXPECT_EQ(engine::QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
    ParticleSystem& ps = Make();
    ps.simulationSpace = ParticleSystem::SimulationSpace::World;
    ps.startSpeed = 0.0f;
    ps.shape = ParticleSystem::ShapeType::Point;
    // The particle must be born before the system moves; emitted afterwards, it would start at the
    // new place and the two spaces would look the same.
    ps.Emit(1);
    ps.transform().SetPosition(engine::Vec3{10, 0, 0});
    Frames(1);
    EXPECT_LT(ps.Bounds().center.x, 1.0f);

    ParticleSystem& local = Make("Local");
    local.startSpeed = 0.0f;
    local.shape = ParticleSystem::ShapeType::Point;
    local.Emit(1);
    local.transform().SetPosition(engine::Vec3{10, 0, 0});
    Frames(1);
    // In local space the particle is carried along, so the bounds follow the object to x = 10.
    EXPECT_NEAR(local.Bounds().center.x, 10.0f, 1e-3f);
}

}  // namespace
