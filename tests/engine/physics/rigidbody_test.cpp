// Rigid bodies: force modes, drag, gravity, kinematic switches and write-back.
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/platform/app.hpp"
#include "physics_fixture.hpp"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vec3;

// Must equal the fixed delta that Step passes to the simulation, since the expected values below
// are derived from it.
constexpr float kStep = 0.02f;

TEST_F(PhysicsTest, ImpulseOfTwoOnMassOneGivesVelocityTwoThenDragDecaysIt) {
    engine::GameObject& o = Object("Debris");
    Box(o);
    auto& body = Body(o, false);
    body.AddForce({2, 0, 0}, ForceMode::Impulse);
    // An impulse changes the velocity at once, before any step: 2 / mass 1 = 2.
    EXPECT_EQ(body.velocity, Vec3(2, 0, 0));
    Step();
    EXPECT_NEAR(body.velocity.x, 2.0f, 1e-5f) << "no drag";
    EXPECT_NEAR(o.transform().Position().x, 2.0f * kStep, 1e-5f);

    body.drag = 1.3f;
    float expected = 2.0f;
    for (int i = 0; i < 10; ++i) {
        Step();
        // Drag scales the speed by 1 - 1.3 * 0.02 = 0.974 each step, so ten steps bring 2 down to
        // about 1.54. The test repeats the product step by step because an exponential decay would
        // drift from it.
        expected *= 1.0f - 1.3f * kStep;
        EXPECT_NEAR(body.velocity.x, expected, 1e-5f) << "step " << i;
    }
    // Here 1 - 100 * 0.02 is -1, which would turn the body round, so the factor has to be held at
    // zero.
    body.drag = 100.0f;  // more than one step can take: stops, never reverses
    Step();
    EXPECT_EQ(body.velocity.x, 0.0f);
}

// One push on a unit cube and the speed it must leave. The name becomes the test's name, so it
// must be unique and hold just letters, digits or underscores.
struct ForceCase {
    const char* name;
    bool torque;  // AddTorque instead of AddForce
    ForceMode mode;
    float mass;
    float push;
    float speedAfterStep;  // along y, or the spin about y

    // GoogleTest finds this by argument lookup and uses it to print the parameter when a case
    // fails.
    friend void PrintTo(const ForceCase& c, std::ostream* os) {
        *os << (c.torque ? "torque " : "force ") << c.push << " on mass " << c.mass << " gives "
            << c.speedAfterStep;
    }
};

// Deriving from the fixture gives every parameter its own scene and a fresh reset.
class ForceModes : public PhysicsTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, SpeedAfterOneStep) {
    const ForceCase& c = GetParam();
    engine::GameObject& o = Object("Body");
    Box(o);  // a unit cube: inertia mass / 6 about each axis
    auto& body = Body(o, false);
    body.mass = c.mass;
    // Without drag the spin holds through the second step, so one expected value serves both
    // checks.
    body.angularDrag = 0.0f;
    if (c.torque)
        body.AddTorque({0, c.push, 0}, c.mode);
    else
        body.AddForce({0, c.push, 0}, c.mode);
    // Captures by reference, so each call reads the speed as it is after the latest step.
    const auto speed = [&] { return c.torque ? body.angularVelocity.y : body.velocity.y; };
    Step();
    EXPECT_NEAR(speed(), c.speedAfterStep, 1e-5f);
    // Separates the two kinds of mode: a force left in the accumulator would double the speed
    // here, while an impulse already spent simply keeps it.
    Step();
    EXPECT_NEAR(speed(), c.speedAfterStep, 1e-5f) << "a force lasts one step";
}

// Force and Impulse divide by mass or inertia, the other two modes do not; Force and Acceleration
// are multiplied by the step. So force 10 on mass 2 gives 10 / 2 * 0.02 = 0.1, acceleration 10
// gives 0.2, torque 1 on inertia 2 / 6 gives 0.06, and a torque impulse of 0.5 on inertia 4 / 6
// gives 0.75.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    testing::Values(
        ForceCase{"Force", false, ForceMode::Force, 2.0f, 10.0f, 10.0f / 2.0f * kStep},
        ForceCase{"Acceleration", false, ForceMode::Acceleration, 2.0f, 10.0f, 10.0f * kStep},
        ForceCase{"Impulse", false, ForceMode::Impulse, 4.0f, 2.0f, 0.5f},
        ForceCase{"VelocityChange", false, ForceMode::VelocityChange, 4.0f, 3.0f, 3.0f},
        ForceCase{"TorqueForce", true, ForceMode::Force, 2.0f, 1.0f, 1.0f / (2.0f / 6) * kStep},
        ForceCase{"TorqueAcceleration", true, ForceMode::Acceleration, 2.0f, 10.0f, 10.0f * kStep},
        ForceCase{"TorqueImpulse", true, ForceMode::Impulse, 4.0f, 0.5f, 0.5f / (4.0f / 6)},
        ForceCase{"TorqueVelocityChange", true, ForceMode::VelocityChange, 4.0f, 3.0f, 3.0f}),
    [](const testing::TestParamInfo<ForceCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, TorqueImpulseSpinsByTheInertiaOfTheColliders) {
    engine::GameObject& o = Object("Tumbler");
    Box(o);  // a unit cube of mass 1: inertia 1/6 about each axis
    auto& body = Body(o, false);
    body.angularDrag = 0.0f;
    // The spin is 0.1 / (1 / 6) = 0.6 radians a second, set at once. The inertia comes from the
    // collider, so the box must be there for this value to hold.
    body.AddTorque({0, 0, 0.1f}, ForceMode::Impulse);
    EXPECT_NEAR(body.angularVelocity.z, 0.6f, 1e-5f);
    Step(10);
    EXPECT_NEAR(body.angularVelocity.z, 0.6f, 1e-4f);
    // Angle is in degrees: 0.6 * 0.2 seconds = 0.12 radians, about 6.9 degrees.
    EXPECT_NEAR(engine::Angle(o.transform().Rotation(), engine::kIdentity),
                0.6f * 10 * kStep * engine::kRad2Deg, 0.05f);

    // Angular drag follows the same rule as linear drag: 0.6 * 0.974 = 0.5844.
    body.angularDrag = 1.3f;
    Step();
    EXPECT_NEAR(body.angularVelocity.z, 0.6f * (1.0f - 1.3f * kStep), 1e-4f);
}

TEST_F(PhysicsTest, GravityPullsOnlyBodiesThatUseIt) {
    engine::GameObject& falling = Object("Falling");
    Box(falling);
    Body(falling, false).useGravity = true;
    engine::GameObject& floating = Object("Floating", {5, 0, 0});
    Box(floating);
    Body(floating, false);
    Step();
    EXPECT_NEAR(falling.GetComponent<Rigidbody>()->velocity.y, -9.81f * kStep, 1e-5f);
    // Compared exactly, because a body at rest without gravity must not have its transform
    // disturbed even by rounding.
    EXPECT_EQ(floating.transform().Position(), Vec3(5, 0, 0));
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    engine::GameObject& o = Object("Pickup");
    Box(o);
    auto& body = Body(o, true);
    body.useGravity = true;
    // The push is dropped, not saved for later. If it were kept, the body would leave at speed 6
    // once it turns dynamic below, and not at 1.
    body.AddForce({5, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body.velocity, Vec3(0.0f));
    o.transform().SetPosition({1, 2, 3});
    // Gravity is switched on and three steps pass, yet the transform stays the authority while the
    // body is kinematic.
    Step(3);
    EXPECT_EQ(o.transform().Position(), Vec3(1, 2, 3));

    body.isKinematic = false;  // tumbles out under physics from where it stands
    body.useGravity = false;
    // Starts from (1, 2, 3), where the transform left it, so one step at speed 1 ends at x = 1.02.
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(o.transform().Position().x, 1.0f + kStep, 1e-5f);
    // Kinematic again, it must stop at once; if it kept its velocity it would reach 1.04.
    body.isKinematic = true;
    Step();
    EXPECT_NEAR(o.transform().Position().x, 1.0f + kStep, 1e-5f);
}

TEST_F(PhysicsTest, MovingADynamicBodyByItsTransformTeleportsIt) {
    engine::GameObject& o = Object("Loot");
    Box(o);
    auto& body = Body(o, false);
    body.velocity = {1, 0, 0};
    Step();
    // The step has to notice that the transform no longer matches what it wrote last time and take
    // the new position. The velocity survives the move, so the body ends at 0.02, not at the 0.04
    // it would have reached undisturbed.
    o.transform().SetPosition({0, 0, 0});  // collected: to the world origin
    Step();
    EXPECT_NEAR(o.transform().Position().x, kStep, 1e-5f);
}

TEST_F(PhysicsTest, ChildCollidersRideWithTheirDynamicBody) {
    engine::GameObject& ship = Object("Ship");
    auto& body = Body(ship, false);
    engine::GameObject& wing = ship.CreateChild("Wing");
    wing.transform().SetLocalPosition({2, 0, 0});
    // The wing has no body of its own, so its box belongs to the ship's. Five steps at speed 10
    // lift both by 5 * 0.2 = 1, and the query finds the box there without a SyncTransforms.
    auto& wingBox = Box(wing, engine::Vec3(0.5f), true);
    body.velocity = {0, 10, 0};
    Step(5);
    EXPECT_NEAR(wing.transform().Position().y, 1.0f, 1e-4f);
    EXPECT_THAT(engine::Physics::OverlapSphere({2, 1, 0}, 0.1f), testing::ElementsAre(&wingBox))
        << "queries see it where the step left it";
}

// A body of one box at its origin is found through its own Bullet body.
TEST_F(PhysicsTest, QueriesFindADynamicBodysOwnBoxWhereTheStepLeftIt) {
    engine::GameObject& crate = Object("Crate", {}, 18);
    auto& box = Box(crate);
    Body(crate, false).velocity = {10, 0, 0};
    Step(5);  // now spanning x in [0.5, 1.5]
    using engine::Physics;
    using testing::ElementsAre;
    using testing::IsEmpty;
    EXPECT_THAT(Physics::OverlapSphere({1.4f, 0, 0}, 0.05f), ElementsAre(&box));
    EXPECT_THAT(Physics::OverlapSphere({0.3f, 0, 0}, 0.05f), IsEmpty()) << "where it was";
    EXPECT_THAT(Physics::OverlapSphere({1.4f, 0, 0}, 0.05f, 1u << 9), IsEmpty()) << "masked off";
    // The query box spans y from 0.45 to 1.55 and so dips 0.05 into the crate's top at 0.5.
    EXPECT_THAT(Physics::OverlapBox({1, 1, 0}, {0.1f, 0.55f, 0.1f}, engine::kIdentity, 1u << 18),
                ElementsAre(&box));
    // The crate's right face is at 1.5, which is 3.5 from the ray's start at x = 5.
    auto hit = Physics::Raycast({5, 0, 0}, {-1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {-1, 0, 0}, 100.0f, 1u << 9));
}

// Both grounds have their top at y = 0. The crate on layer 0 settles with its centre at 0.5, while
// the debris has its layer pair switched off and keeps falling. 150 steps are three seconds, ample
// for a drop from 2.
TEST_F(PhysicsTest, DynamicBodyRestsOnASolidColliderWhenTheirLayersMeet) {
    engine::Physics::SetLayerCollision(18, 12, false);
    Box(Object("Ground", {0, -0.5f, 0}), {2, 1, 2});
    Box(Object("Ghost ground", {5, -0.5f, 0}, 12), {2, 1, 2});
    engine::GameObject& crate = Object("Crate", {0, 2, 0});
    Box(crate);
    Body(crate, false).useGravity = true;
    engine::GameObject& debris = Object("Debris", {5, 2, 0}, 18);
    Box(debris);
    Body(debris, false).useGravity = true;
    Step(150);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(debris.transform().Position().y, 0.0f) << "debris falls through layer 12";
}

// A body's box may sit off its object's origin (a fitted hull); it rests on that box.
struct RestCase {
    const char* name;
    Vec3 center;
    float restingY;

    friend void PrintTo(const RestCase& c, std::ostream* os) {
        *os << "box centred at (" << c.center.x << ", " << c.center.y << ", " << c.center.z
            << ") rests with its object at y " << c.restingY;
    }
};

class Resting : public PhysicsTest, public testing::WithParamInterface<RestCase> {};

// Even with the box lowered by 1 the crate starts clear of the ground: its underside is at 2 - 1 -
// 0.5 = 0.5. The check on x catches a crate that tips or slides because its offset was handled
// wrongly.
TEST_P(Resting, CrateSettlesOnTheGround) {
    const RestCase& c = GetParam();
    Box(Object("Ground", {0, -0.5f, 0}), {4, 1, 4});
    engine::GameObject& crate = Object("Crate", {0, 2, 0});
    Box(crate).center = c.center;
    Body(crate, false).useGravity = true;
    Step(150);
    EXPECT_NEAR(crate.transform().Position().y, c.restingY, 0.05f);
    EXPECT_NEAR(crate.transform().Position().x, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Centres, Resting,
                         testing::Values(RestCase{"AtItsOrigin", {0, 0, 0}, 0.5f},
                                         RestCase{"Above", {0, 1, 0}, -0.5f},
                                         RestCase{"Below", {0, -1, 0}, 1.5f}),
                         [](const testing::TestParamInfo<RestCase>& info) {
                             return info.param.name;
                         });

TEST_F(PhysicsTest, BadMassIsReportedAndReplaced) {
    // The exact count below needs an empty log.
    engine::Log::Clear();
    engine::GameObject& o = Object("Heavy");
    Box(o);
    auto& body = Body(o, false);
    body.mass = -3.0f;
    // Mass 1 stands in for -3, so the impulse gives 2 / 1 = 2. The mass is needed here and again
    // in both steps, yet the message may appear just once.
    body.AddForce({2, 0, 0}, ForceMode::Impulse);
    Step(2);
    EXPECT_NEAR(body.velocity.x, 2.0f, 1e-5f);
    EXPECT_EQ(engine::Log::Count("rigid body on 'Heavy' has mass -3; using 1"), 1);
}

// The program's frame loop: physics runs after FixedUpdate in every fixed step.
class Mover : public engine::Component {
public:
    int stepsSeen = 0;
    // Stays -1 while no callback has come, which no step count can equal.
    int entersSeenByStep = -1;
    void FixedUpdate() override {
        ++stepsSeen;
        transform().Translate({0.5f, 0, 0}, engine::Space::World);
    }
    void OnTriggerEnter(engine::Collider&) override { entersSeenByStep = stepsSeen; }
};

TEST(PhysicsInApp, StepsAfterFixedUpdateOfEachFixedStep) {
    engine::AppOptions options;
    options.headless = true;
    engine::App app(options);
    app.AddSubsystem<engine::Physics>();
    engine::Scene& scene = app.scene();
    engine::GameObject& wall = scene.CreateObject("Wall");
    wall.transform().SetPosition({1.2f, 0, 0});
    wall.AddComponent<engine::BoxCollider>();
    engine::GameObject& shot = scene.CreateObject("Shot");
    shot.AddComponent<engine::SphereCollider>().isTrigger = true;
    shot.GetComponent<engine::SphereCollider>()->radius = 0.1f;
    auto& mover = shot.AddComponent<Mover>();
    // The wall starts at 1.2 - 0.5 = 0.7. After the first step the shot reaches 0.5 + 0.1 = 0.6
    // and misses; after the second it is inside. Had physics run before FixedUpdate, the second
    // step would still have tested x = 0.5 and seen nothing. Neither object has a rigid body, so
    // the contact rests on the colliders alone.
    app.Frame(0.04f);  // two fixed steps: at 0.5 nothing, at 1.0 the wall
    EXPECT_EQ(mover.stepsSeen, 2);
    EXPECT_EQ(mover.entersSeenByStep, 2);
}

}  // namespace
}  // namespace physics_test
