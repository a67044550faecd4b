// Thruster sets: a mirrored pair per thrust point, thrust by magnitude, the puffing kind.
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "game/enemies/named_part.hpp"
#include "game/enemies/thruster.hpp"
#include "game/enemies/thruster_man.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

// Flame builds a minimal thruster prefab of either kind, so the tests need no real ship art.
class Thrusters : public EnemiesTest {
protected:
    template <typename T>
    static engine::Prefab Flame(float mult) {
        // The multiplier is captured by value because the builder runs at instantiation, long
        // after Flame has returned. The particle system sits on the same object as the thruster
        // that points to it.
        return {"Flame", [mult](engine::GameObject& o) {
                    auto& t = o.AddComponent<T>();
                    t.mult = mult;
                    t.mainParticle = &o.AddComponent<engine::ParticleSystem>();
                }};
    }
};

TEST_F(Thrusters, EachThrustPointGetsAPairMirroredAcrossTheShip) {
    Start();
    engine::GameObject& ship = scene().CreateObject("Ship");
    auto& man = ship.AddComponent<ThrusterMan>();
    man.thrustersPrefabs = {Flame<Thruster>(10.0f), Flame<Thruster>(20.0f)};
    engine::GameObject& model = ship.CreateChild("Model");
    model.CreateChild("ThrustPoint").transform().SetLocalPosition(engine::Vec3{0.4f, 0.1f, -0.6f});
    model.CreateChild("ThrustPoint").transform().SetLocalPosition(engine::Vec3{0.2f, 0.0f, -0.8f});
    model.CreateChild("Other");
    man.InitIndevidualThruster(model);
    // Two points give two pairs; the child named Other gives none. Each pair is stored together,
    // the original first and its mirror next, so indices 0 and 1 belong to the first point and 2
    // and 3 to the second.
    ASSERT_EQ(man.activeThrusters.size(), 4u);
    EXPECT_FLOAT_EQ(man.activeThrusters[0]->transform().LocalPosition().x, 0.4f);
    EXPECT_FLOAT_EQ(man.activeThrusters[1]->transform().LocalPosition().x, -0.4f);
    // Only x changes sign in the mirror; z stays as it was.
    EXPECT_FLOAT_EQ(man.activeThrusters[1]->transform().LocalPosition().z, -0.6f);
    EXPECT_FLOAT_EQ(man.activeThrusters[3]->transform().LocalPosition().x, -0.2f);
    EXPECT_EQ(man.activeThrusters[0]->mult, 10.0f);  // grade 0 without ship upgrades

    // A backwards thrust looks like the same forward thrust.
    man.SetThrusters(-0.5f);
    // The rate is the size of the thrust times the multiplier: 0.5 * 10 = 5.
    for (const auto& t : man.activeThrusters) EXPECT_FLOAT_EQ(t->mainParticle->rateOverTime, 5.0f);

    // The reference is checked only after a frame has passed, by which time the object is gone.
    man.activeThrusters[0]->DestroyThruster();
    Frame();
    EXPECT_FALSE(man.activeThrusters[0]);
}

TEST_F(Thrusters, TheGradeFollowsTheFirstShipUpgradeClampedToTheTable) {
    Start();
    engine::GameObject& ship = scene().CreateObject("Ship");
    auto& man = ship.AddComponent<ThrusterMan>();
    man.thrustersPrefabs = {Flame<Thruster>(1.0f), Flame<Thruster>(2.0f)};
    DataMan::Data().shipUpgradeLevels[0] = 1;
    EXPECT_EQ(man.CurrentThruster(), &man.thrustersPrefabs[1]);
    // Level 9 is past the two prefabs, so the last one, index 1, is used.
    DataMan::Data().shipUpgradeLevels[0] = 9;
    EXPECT_EQ(man.CurrentThruster(), &man.thrustersPrefabs[1]);
}

TEST_F(Thrusters, ThePuffingThrusterBurstsQuickerTheHarderItThrusts) {
    Start();
    engine::GameObject& o = scene().Instantiate(Flame<Thrust01>(1.0f), engine::Vec3{0.0f}, engine::kIdentity);
    auto* t = o.GetComponent<Thrust01>();
    struct Case {
        // The bounds fit 1.2 - f * r with r between 0.9 and 1.1: at f = 0.5 that gives 0.65 to
        // 0.75, and at 0 the spread vanishes.
        float f, lo, hi;
    };
    for (const Case c : {Case{0.0f, 1.2f, 1.2f}, Case{0.5f, 1.2f - 0.55f, 1.2f - 0.45f}, Case{1.0f, 0.1f, 0.3f}}) {
        t->SetThrustAmount(c.f);
        // The same thruster is set three times, so each call must replace the burst and not add
        // another.
        ASSERT_EQ(t->mainParticle->bursts.size(), 1u);
        const engine::ParticleBurst& b = t->mainParticle->bursts[0];
        EXPECT_EQ(b.time, 0.0f);
        EXPECT_EQ(b.minCount, 3);
        EXPECT_EQ(b.maxCount, 6);
        EXPECT_EQ(b.cycles, 0);
        EXPECT_GE(b.repeatInterval, c.lo - 1e-6f) << c.f;
        EXPECT_LE(b.repeatInterval, c.hi + 1e-6f) << c.f;
    }
}

TEST_F(Thrusters, NamesAreRepeatableByLevelAndNullWithoutAList) {
    Start();
    engine::GameObject& o = scene().CreateObject("Named");
    auto& part = o.AddComponent<NamedPart>();
    // Without names the result is the text "null", not an empty string.
    EXPECT_EQ(part.GetName(3), "null");
    part.possibleNames = {"Ash", "Birch", "Cedar", "Damson"};
    for (int lvl : {0, 1, 5, 99}) {
        const std::string first = part.GetName(lvl);
        // Reseeding the shared generator between the two calls shows that the name depends on the
        // level and not on the generator's state. Levels 5 and 99 exceed the four names and must
        // work as well.
        engine::Random::InitState(lvl * 7 + 1);
        EXPECT_EQ(part.GetName(lvl), first);
    }
}

}  // namespace
}  // namespace game::testing
