// The orbit the satellites fly: a random great circle about the planet at its distance,
// turned by its speed each frame, parked out of view while switched off, and a speed
// divided by ten only once.
#include "game/shell/basic_orbit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "shell_fixture.hpp"

namespace halcyra_test {
namespace {

using engine::Vec3;
using game::BasicOrbit;

class BasicOrbitTest : public ShellFixture {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        Build([this](engine::GameObject& canvas) {
            engine::GameObject& o = canvas.scene().CreateObject("Satellite");
            orbit = &o.AddComponent<BasicOrbit>();
            orbit->orbitDist = 5.0f;
            orbit->orbitSpeed = 100.0f;  // 10 degrees a second
            orbit->prtTrail = &o.CreateChild("Trail").AddComponent<engine::ParticleSystem>();
            orbit->prtTrail->playOnAwake = false;
        });
    }
    Vec3 Position() const { return orbit->transform().Position(); }
    // The orbit is a great circle at its distance: through the centre, square to its axis.
    void ExpectOnItsGreatCircle() const {
        EXPECT_NEAR(engine::Magnitude(Position()), 5.0f, 1e-4f);
        EXPECT_NEAR(engine::Magnitude(orbit->orbitAxis), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(Position(), orbit->orbitAxis), 0.0f, 1e-4f);
    }
    static float DegreesBetween(Vec3 a, Vec3 b) {
        return std::acos(std::clamp(glm::dot(engine::Normalized(a), engine::Normalized(b)), -1.0f,
                                    1.0f)) *
               engine::kRad2Deg;
    }

    BasicOrbit* orbit = nullptr;
};

TEST_F(BasicOrbitTest, TheFirstFrameStartsItOnARandomGreatCircleAtTenthSpeed) {
    EXPECT_TRUE(orbit->running);
    EXPECT_FLOAT_EQ(orbit->orbitSpeed, 10.0f);
    EXPECT_TRUE(orbit->prtTrail->IsPlaying());
    ExpectOnItsGreatCircle();
}

TEST_F(BasicOrbitTest, EachFrameTurnsItAboutThePlanetByItsSpeed) {
    const Vec3 before = Position();
    const Vec3 axis = orbit->orbitAxis;
    Frames(4);
    EXPECT_NEAR(DegreesBetween(before, Position()), 4 * kFrame * 10.0f, 1e-2f);
    EXPECT_NEAR(glm::distance(orbit->orbitAxis, axis), 0.0f, 1e-6f);
    ExpectOnItsGreatCircle();
}

TEST_F(BasicOrbitTest, SwitchedOffItStaysParkedAboveTheField) {
    orbit->OrbitActive(false);
    Frames(3);
    EXPECT_FALSE(orbit->running);
    EXPECT_FALSE(orbit->prtTrail->IsPlaying());
    EXPECT_EQ(Position(), (Vec3{0.0f, 20.0f, 0.0f}));
}

TEST_F(BasicOrbitTest, SwitchedOffAndOnItPicksANewOrbitAtTheSameSpeed) {
    const Vec3 before = Position();
    const Vec3 axis = orbit->orbitAxis;
    orbit->OrbitActive(false);
    orbit->OrbitActive(true);
    EXPECT_TRUE(orbit->running);
    EXPECT_TRUE(orbit->prtTrail->IsPlaying());
    ExpectOnItsGreatCircle();
    EXPECT_GT(glm::distance(Position(), before), 0.1f);
    EXPECT_GT(glm::distance(orbit->orbitAxis, axis), 0.01f);
    Frames(2);
    EXPECT_FLOAT_EQ(orbit->orbitSpeed, 10.0f);
}

}  // namespace
}  // namespace halcyra_test
