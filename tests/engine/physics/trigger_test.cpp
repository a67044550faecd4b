// Trigger enter and exit contacts: which pairs report, when, to whom, and what happens when
// colliders leave or handlers change the scene.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <tuple>

#include "physics_fixture.hpp"

namespace physics_test {
namespace {

using engine::Vec3;
using testing::ElementsAre;

// How an object in a pair is moved: by its transform with no body, by its transform with a
// kinematic one, or by the simulation.
enum class BodyKind { None, Kinematic, Dynamic };

const char* NameOf(BodyKind kind) {
    switch (kind) {
        case BodyKind::None:
            return "no body";
        case BodyKind::Kinematic:
            return "kinematic";
        case BodyKind::Dynamic:
            return "dynamic";
    }
    // Reached just for a value outside the enum. There is no default label, so compilers can warn
    // when a new kind is left out of the switch.
    return "?";
}

// A single count serves both sides and both events, because a contact is reported to each object
// once and each enter is later matched by an exit.
struct PairCase {
    const char* name;
    bool aTrigger;
    bool bTrigger;
    BodyKind aBody;
    BodyKind bBody;
    bool layersMeet;
    int expected;  // enters (and later exits) on each side

    friend void PrintTo(const PairCase& c, std::ostream* os) {
        *os << (c.aTrigger ? "trigger" : "solid") << " box (" << NameOf(c.aBody) << ") and "
            << (c.bTrigger ? "trigger" : "solid") << " sphere (" << NameOf(c.bBody) << "), layers "
            << (c.layersMeet ? "meet" : "apart") << ", " << c.expected << " enter";
    }
};

class TriggerPairs : public PhysicsTest, public testing::WithParamInterface<PairCase> {};

// B is placed over A, stepped, moved away, stepped.
TEST_P(TriggerPairs, EnterAndExitCounts) {
    const PairCase& c = GetParam();
    // The matrix starts with all layers meeting, so just the exceptions are set; the fixture's
    // reset undoes this before the next case.
    if (!c.layersMeet) engine::Physics::SetLayerCollision(8, 9, false);
    engine::GameObject& a = Object("A", {0, 0, 0}, 8);
    // The sphere spans x from 0 to 1 and the box from -0.5 to 0.5, so they overlap clearly from
    // the first step.
    engine::GameObject& b = Object("B", {0.5f, 0, 0}, 9);
    auto& ra = a.AddComponent<Recorder>();
    auto& rb = b.AddComponent<Recorder>();
    Box(a, Vec3(1.0f), c.aTrigger);
    Sphere(b, 0.5f, c.bTrigger);
    // Body turns gravity off, so a dynamic body does not fall out of the overlap during the five
    // steps.
    if (c.aBody != BodyKind::None) Body(a, c.aBody == BodyKind::Kinematic);
    if (c.bBody != BodyKind::None) Body(b, c.bBody == BodyKind::Kinematic);

    Step();
    EXPECT_EQ(ra.enters, c.expected);
    EXPECT_EQ(rb.enters, c.expected);
    // Further steps over the same overlap must produce no callbacks, so the pair has to be
    // remembered from step to step.
    Step(4);
    EXPECT_EQ(ra.enters, c.expected) << "a lasting overlap enters once";
    EXPECT_EQ(ra.exits, 0) << "and does not leave while it lasts";

    // Far enough to separate in a single step. For a dynamic body this is a teleport by its
    // transform.
    b.transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(ra.exits, c.expected);
    EXPECT_EQ(rb.exits, c.expected);
    Step();
    EXPECT_EQ(ra.exits, c.expected) << "exits once";
}

// A pair reports when at least one side is a trigger and the layers meet. Bodies are not required,
// as the first row shows, and two solids stay silent even if one is dynamic.
// LayersApartBothTriggers shows that being triggers does not get round the layer matrix.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairs,
    testing::Values(
        PairCase{"TriggerAndSolid", true, false, BodyKind::None, BodyKind::None, true, 1},
        PairCase{"SolidAndTrigger", false, true, BodyKind::None, BodyKind::Kinematic, true, 1},
        PairCase{"TwoTriggers", true, true, BodyKind::Kinematic, BodyKind::Kinematic, true, 1},
        PairCase{"TwoSolids", false, false, BodyKind::Kinematic, BodyKind::None, true, 0},
        PairCase{"TwoSolidsOneDynamic", false, false, BodyKind::None, BodyKind::Dynamic, true, 0},
        PairCase{"LayersApart", true, false, BodyKind::Kinematic, BodyKind::None, false, 0},
        PairCase{"LayersApartBothTriggers", true, true, BodyKind::None, BodyKind::None, false, 0},
        PairCase{"TriggerOnDynamic", true, false, BodyKind::Dynamic, BodyKind::None, true, 1},
        PairCase{"SolidOfDynamicAndKinematicTrigger", false, true, BodyKind::Dynamic,
                 BodyKind::Kinematic, true, 1},
        PairCase{"TwoDynamicOneTrigger", true, false, BodyKind::Dynamic, BodyKind::Dynamic, true,
                 1}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, KinematicSpherePassingThroughBoxEntersThenExits) {
    engine::GameObject& box = Object("Box");
    Box(box);
    auto& boxLog = box.AddComponent<Recorder>();
    engine::GameObject& ball = Object("Ball", {-2, 0, 0});
    Sphere(ball, 0.25f, true);
    Body(ball, true);

    // The lists keep step numbers and not just totals, so a callback that comes a step early, a
    // step late or twice fails the test.
    std::vector<int> enterSteps;
    std::vector<int> exitSteps;
    for (int step = 1; step <= 40; ++step) {
        // Computed from the step number each time, so rounding errors do not add up over forty
        // steps and shift the step where contact begins.
        ball.transform().SetPosition({-2.0f + 0.1f * static_cast<float>(step), 0, 0});
        const int enters = boxLog.enters;
        const int exits = boxLog.exits;
        Step();
        if (boxLog.enters > enters) enterSteps.push_back(step);
        if (boxLog.exits > exits) exitSteps.push_back(step);
    }
    // Touching begins when the ball's centre passes x = -0.75 (step 13 puts it at -0.7)
    // and ends past x = 0.75 (step 28 puts it at 0.8).
    EXPECT_THAT(enterSteps, ElementsAre(13));
    EXPECT_THAT(exitSteps, ElementsAre(28));
    EXPECT_THAT(boxLog.calls, ElementsAre("enter Ball", "exit Ball"));
}

// How a collider leaves the scene and, if it can, how it returns. Plain function pointers are
// enough because the lambdas capture nothing and get what they need as arguments.
struct LeaveCase {
    const char* name;
    void (*leave)(engine::GameObject& ball, engine::Collider& collider);
    void (*comeBack)(engine::GameObject& ball, engine::Collider& collider);  // null: gone for good

    friend void PrintTo(const LeaveCase& c, std::ostream* os) {
        *os << c.name << (c.comeBack ? ", then back" : ", for good");
    }
};

// The ball is a trigger, or a solid ball of a dynamic body (whose own Bullet body then plays
// the ball's part) touching a trigger box.
class LeavingTheSet : public PhysicsTest,
                      public testing::WithParamInterface<std::tuple<LeaveCase, bool>> {};

// Leaving by being disabled or destroyed is not the same as moving apart: the other side hears no
// exit, and the pair is forgotten, so a return counts as a new contact.
TEST_P(LeavingTheSet, NoExitAndANewEnterOnReturn) {
    const auto& [c, dynamicBall] = GetParam();
    engine::GameObject& box = Object("Box");
    // The flag is handed to the box directly and to the ball negated, so exactly one of the two is
    // a trigger in either variant.
    Box(box, Vec3(1.0f), dynamicBall);
    auto& boxLog = box.AddComponent<Recorder>();
    engine::GameObject& ball = Object("Ball");
    auto& sphere = Sphere(ball, 0.5f, !dynamicBall);
    if (dynamicBall) Body(ball, false);
    Step();
    // Asserted, because the later counts mean nothing if the first contact never happened.
    ASSERT_EQ(boxLog.enters, 1);

    c.leave(ball, sphere);
    // Several steps, so that an exit arriving late would be caught too.
    Step(3);
    EXPECT_EQ(boxLog.exits, 0);
    EXPECT_EQ(boxLog.enters, 1);
    if (!c.comeBack) return;
    c.comeBack(ball, sphere);
    Step();
    // The ball did not move while it was away. The second enter therefore comes from its return
    // alone, and the zero exits show that the two enters have none between them.
    EXPECT_EQ(boxLog.enters, 2);
    EXPECT_EQ(boxLog.exits, 0);
    Step(2);
    EXPECT_EQ(boxLog.enters, 2) << "back for good";
}

// Four ways to leave times two kinds of ball make eight tests. Destroyed objects and colliders
// cannot return, hence the null in their last field.
INSTANTIATE_TEST_SUITE_P(
    Leaving, LeavingTheSet,
    testing::Combine(
        testing::Values(
            LeaveCase{"Disabled",
                      [](engine::GameObject&, engine::Collider& c) { c.SetEnabled(false); },
                      [](engine::GameObject&, engine::Collider& c) { c.SetEnabled(true); }},
            LeaveCase{"Deactivated",
                      [](engine::GameObject& o, engine::Collider&) { o.SetActive(false); },
                      [](engine::GameObject& o, engine::Collider&) { o.SetActive(true); }},
            LeaveCase{"Destroyed",
                      [](engine::GameObject& o, engine::Collider&) { o.scene().Destroy(o); },
                      nullptr},
            LeaveCase{"ColliderDestroyed",
                      [](engine::GameObject& o, engine::Collider& c) { o.scene().Destroy(c); },
                      nullptr}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<LeaveCase, bool>>& info) {
        // Joins both parts so that names stay unique, for example DisabledTrigger and
        // DisabledOnADynamicBody.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "OnADynamicBody" : "Trigger");
    });

TEST_F(PhysicsTest, RecycledSlotIsNotTheOldCollider) {
    engine::GameObject& box = Object("Box");
    Box(box);
    auto& boxLog = box.AddComponent<Recorder>();
    engine::GameObject& first = Object("First");
    Sphere(first, 0.5f, true);
    Step();
    scene.Destroy(first);
    // Flushed by hand and with no physics step in between, so the next step finds a new sphere
    // where the old one was. If pairs were told apart by slot alone, this would look like the old
    // overlap lasting, and Second would get no enter.
    scene.FlushDestroyed();
    // Takes the slot the first sphere left, in the same place.
    engine::GameObject& second = Object("Second");
    Sphere(second, 0.5f, true);
    Step();
    EXPECT_THAT(boxLog.calls, ElementsAre("enter First", "enter Second"));
}

// Both the collider's object and its rigid body's object hear of a contact, once each.
TEST_F(PhysicsTest, DeliveredToColliderObjectAndBodyObjectOncePerObject) {
    engine::GameObject& ship = Object("Ship");
    Body(ship, true);
    auto& shipLog = ship.AddComponent<Recorder>();
    Box(ship);  // on the body's own object
    engine::GameObject& wing = ship.CreateChild("Wing");
    wing.transform().SetLocalPosition({3, 0, 0});
    // The wing's box spans x from 2.5 to 3.5 and the ship's own from -0.5 to 0.5, so the small
    // shot can touch just one of them at a time.
    auto& wingBox = Box(wing, Vec3(1.0f), true);
    auto& wingLog = wing.AddComponent<Recorder>();
    // The wing has no body, so the nearest one above it is used; that is known before any step has
    // run.
    EXPECT_EQ(wingBox.AttachedRigidbody(), ship.GetComponent<engine::Rigidbody>());

    engine::GameObject& shot = Object("Shot", {3, 0, 0});
    Sphere(shot, 0.2f, true);
    Step();
    EXPECT_THAT(wingLog.calls, ElementsAre("enter Shot"));
    EXPECT_THAT(shipLog.calls, ElementsAre("enter Shot"));

    // In one step the shot leaves the wing's box and meets the ship's. The ship hears both, as it
    // owns the body of each box, and the exit comes before the enter.
    shot.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_THAT(wingLog.calls, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_THAT(shipLog.calls, ElementsAre("enter Shot", "exit Shot", "enter Shot"))
        << "the ship's own box hit, not doubled for being the body's object too";
}

TEST_F(PhysicsTest, CollidersOfOneBodyDoNotTouchEachOther) {
    engine::GameObject& ship = Object("Ship");
    auto& log = ship.AddComponent<Recorder>();
    Box(ship, Vec3(1.0f), true);
    ship.AddComponent<engine::SphereCollider>().isTrigger = true;
    // The box and the sphere share a centre and both are triggers, so the shared object is the
    // sole reason they stay silent.
    Step();
    EXPECT_EQ(log.enters, 0) << "one object's colliders";
    Body(ship, true);
    // The new sphere is on another object but under the same body, which extends the rule from one
    // object to everything the body owns.
    ship.CreateChild("Other").AddComponent<engine::SphereCollider>();
    Step();
    EXPECT_EQ(log.enters, 0) << "one body's colliders";
}

TEST_F(PhysicsTest, BodyRemovedHandsCollidersBackToTheirTransforms) {
    engine::GameObject& ship = Object("Ship");
    auto& body = Body(ship, true);
    auto& box = Box(ship.CreateChild("Hull"));
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    // No Step follows the switch: the colliders' owner has to change at once, and the same holds
    // when the body is enabled again.
    body.SetEnabled(false);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    body.SetEnabled(true);
    EXPECT_EQ(box.AttachedRigidbody(), &body);
}

// A bullet-sized cube flying 0.3 units a step through a hull thinner than its gap between
// two steps still hits, whichever way the hull is turned and the bullet flies.
struct FlightCase {
    const char* name;
    Vec3 hullSize;
    Vec3 hullEuler;  // degrees
    Vec3 heading;    // unit direction of flight

    friend void PrintTo(const FlightCase& c, std::ostream* os) {
        *os << "hull " << c.hullSize.x << "x" << c.hullSize.y << "x" << c.hullSize.z << " turned ("
            << c.hullEuler.x << ", " << c.hullEuler.y << ", " << c.hullEuler.z << "), flight ("
            << c.heading.x << ", " << c.heading.y << ", " << c.heading.z << ")";
    }
};

class FastMovers : public PhysicsTest, public testing::WithParamInterface<FlightCase> {};

// At 0.15 from the centre, a bullet with half size 0.1 stops 0.05 short of it, while the hull
// reaches 0.025 at most. Neither position touches, so the enter has to come from testing the path
// between them.
TEST_P(FastMovers, SmallTriggerCrossingAThinHullInOneStepHitsItOnce) {
    const FlightCase& c = GetParam();
    engine::GameObject& hull = Object("Hull", {}, 9);
    hull.transform().SetEulerAngles(c.hullEuler);
    Box(hull, c.hullSize, true);
    Body(hull, true);
    auto& hullLog = hull.AddComponent<Recorder>();
    // Its steps straddle the hull: 0.15 before it, then 0.15 past it, then further on.
    engine::GameObject& bullet = Object("Bullet", c.heading * -0.15f, 8);
    Box(bullet, Vec3(0.2f), true);
    Body(bullet, true);
    // Faces the cube along its flight so that it reaches exactly 0.1 ahead. Left unturned on the
    // diagonal flight it would reach about 0.141, leaving 0.009 to the hull's centre, and would
    // already touch in the first step.
    bullet.transform().SetForward(c.heading);
    Step();
    ASSERT_EQ(hullLog.enters, 0);
    bullet.transform().SetPosition(c.heading * 0.15f);
    Step();
    EXPECT_EQ(hullLog.enters, 1);
    // The path tested now runs from 0.15 to 0.45, and its rear end at 0.05 is past the hull, so
    // the contact ends. A path that still included the earlier position would keep it alive.
    bullet.transform().SetPosition(c.heading * 0.45f);
    Step();
    EXPECT_EQ(hullLog.exits, 1);
    EXPECT_EQ(hullLog.enters, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FastMovers,
    testing::Values(
        FlightCase{"AcrossX", {0.05f, 1, 1}, {0, 0, 0}, {1, 0, 0}},
        FlightCase{"AcrossY", {1, 0.05f, 1}, {0, 0, 0}, {0, 1, 0}},
        FlightCase{
            "TurnedHullDiagonalFlight", {0.05f, 1, 1}, {0, 0, 45}, {0.70710678f, 0.70710678f, 0}},
        FlightCase{"SlantedThroughATurnedHull", {0.04f, 2, 1}, {0, 0, 30}, {0.8660254f, 0.5f, 0}}),
    [](const testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

// A dynamic body's own Bullet body plays the part of its one box, but not over a step longer
// than the box: then the box is stretched over the path like a bullet's.
TEST_F(PhysicsTest, FastDynamicBoxIsSweptLikeABullet) {
    engine::GameObject& hull = Object("Hull", {}, 9);
    Box(hull, {0.05f, 1.0f, 1.0f}, true);
    auto& hullLog = hull.AddComponent<Recorder>();
    engine::GameObject& shard = Object("Shard", {-0.45f, 0, 0}, 18);
    Box(shard, Vec3(0.2f));
    // 15 * 0.02 = 0.3 a step is more than the box's 0.2, which is what calls for the stretched
    // box.
    Body(shard, false).velocity = {15, 0, 0};  // 0.3 a step
    // Each step tests where the step starts: -0.45, -0.15, then 0.15 and 0.45, which straddle
    // the hull between them.
    std::vector<int> enterSteps;
    std::vector<int> exitSteps;
    for (int step = 1; step <= 4; ++step) {
        const int enters = hullLog.enters;
        const int exits = hullLog.exits;
        Step();
        if (hullLog.enters > enters) enterSteps.push_back(step);
        if (hullLog.exits > exits) exitSteps.push_back(step);
    }
    // In step 3 the shard is tested at 0.15 with the path back to -0.15, which crosses the hull.
    // In step 4 the path begins at 0.15, so its rear end at 0.05 is clear.
    EXPECT_THAT(enterSteps, ElementsAre(3));
    EXPECT_THAT(exitSteps, ElementsAre(4));

    // Slowed down and put back in the hull, its body stands in for it again.
    shard.GetComponent<engine::Rigidbody>()->velocity = Vec3(0.0f);
    // Nothing pushes it away, as the hull is a trigger, so the four steps that follow must yield
    // one enter and no exit.
    shard.transform().SetPosition({0, 0, 0});
    Step(4);
    EXPECT_THAT(hullLog.calls, ElementsAre("enter Shard", "exit Shard", "enter Shard"));
}

// Flying fast through a zone it is found by its stretched box; stopped, by its body.
TEST_F(PhysicsTest, DynamicBoxStoppingInsideATriggerStaysIn) {
    engine::GameObject& zone = Object("Zone", {}, 9);
    Box(zone, Vec3(10.0f), true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    engine::GameObject& shard = Object("Shard", {-6, 0, 0}, 18);
    Box(shard, Vec3(0.2f));
    auto& body = Body(shard, false);
    // The zone begins at x = -5. The third step tests -5.2, where the front is at -5.1 and still
    // outside; the fourth tests -4.8, which is in.
    body.velocity = {20, 0, 0};  // 0.4 a step: in at -4.8, from the fourth step on
    Step(6);
    // By now the shard is at -6 + 6 * 0.4 = -3.6, well inside, so the change of speed is the sole
    // thing that differs between the steps.
    body.velocity = Vec3(0.0f);  // caught
    Step(5);
    EXPECT_THAT(zoneLog.calls, ElementsAre("enter Shard"));
}

TEST_F(PhysicsTest, AJumpLongerThanAFlightIsAPlacementNotASweep) {
    engine::GameObject& hull = Object("Hull", {}, 9);
    Box(hull, {0.05f, 1.0f, 1.0f}, true);
    auto& hullLog = hull.AddComponent<Recorder>();
    engine::GameObject& bullet = Object("Bullet", {-2, 0, 0}, 8);
    Box(bullet, Vec3(0.2f), true);
    Body(bullet, true);
    Step();
    // The straight line from -2 to 2 passes through the hull, so sweeping it would report a false
    // hit. A move of 4 units in one step is too long to be treated as flight.
    bullet.transform().SetPosition({2.0f, 0, 0});  // taken from its pool and fired elsewhere
    Step();
    EXPECT_EQ(hullLog.enters, 0);
}

TEST_F(PhysicsTest, QueriesAfterAStepSeeAFastBoxWhereItIsNotAlongItsPath) {
    engine::GameObject& bullet = Object("Bullet", {0, 0, 0}, 8);
    auto& box = Box(bullet, Vec3(0.2f), true);
    Body(bullet, true);
    Step();
    bullet.transform().SetPosition({0.3f, 0, 0});
    Step();  // the step stretched it back over x in [-0.1, 0.4]
    // The box really spans 0.2 to 0.4 now. A hit at the origin would mean that the query saw the
    // stretched shape left over from the step.
    EXPECT_THAT(engine::Physics::OverlapSphere({0, 0, 0}, 0.05f), testing::IsEmpty());
    EXPECT_THAT(engine::Physics::OverlapSphere({0.3f, 0, 0}, 0.05f), ElementsAre(&box));
    // The hull spans 0.425 to 0.475, just beyond the bullet's front at 0.4. At 0.6 the bullet
    // starts at 0.5, already past it, so once more the path alone can find the contact. The two
    // queries above must not have erased where that path begins.
    engine::GameObject& hull = Object("Hull", {0.45f, 0, 0}, 9);
    Box(hull, {0.05f, 1, 1}, true);
    auto& hullLog = hull.AddComponent<Recorder>();
    bullet.transform().SetPosition({0.6f, 0, 0});
    Step();
    EXPECT_EQ(hullLog.enters, 1) << "a query in between does not lose the next sweep";
}

// Moving a collider's object, or an object above it, under another object hands the collider
// to that object's body.
class Reparenting : public PhysicsTest, public testing::WithParamInterface<bool> {};

TEST_P(Reparenting, ColliderJoinsItsNewAncestorsBody) {
    // True moves the parent of the collider's object, false the object itself. The first is harder
    // to notice, because the collider's own parent does not change.
    const bool moveTheMount = GetParam();
    engine::GameObject& ship = Object("Ship");
    auto& shipBody = Body(ship, true);
    auto& shipLog = ship.AddComponent<Recorder>();
    engine::GameObject& mount = Object("Mount", {5, 0, 0});
    engine::GameObject& part = mount.CreateChild("Part");
    auto& partBox = Box(part, Vec3(1.0f), true);
    engine::GameObject& moved = moveTheMount ? mount : part;
    engine::GameObject& shot = Object("Shot", {20, 0, 0});
    Sphere(shot, 0.2f);
    Step();
    EXPECT_EQ(partBox.AttachedRigidbody(), nullptr);

    // The local position is zeroed after the parent is set, so that it is measured from the ship.
    // Either way the part ends at the ship's origin, since it sits at its mount's origin.
    moved.transform().SetParent(&ship.transform());
    moved.transform().SetLocalPosition({0, 0, 0});
    shot.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(partBox.AttachedRigidbody(), &shipBody);
    // The ship has no collider of its own, so this callback can have reached it just through the
    // part's new body.
    EXPECT_THAT(shipLog.calls, ElementsAre("enter Shot")) << "the body's object hears of it";

    // Back at the root with no body above it, the collider must let go of the ship's.
    moved.transform().SetParent(nullptr);  // knocked off as debris
    Step();
    EXPECT_EQ(partBox.AttachedRigidbody(), nullptr);
}

// Bool runs false first and then true; the name generator turns them into readable names.
INSTANTIATE_TEST_SUITE_P(Moved, Reparenting, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ObjectAboveIt" : "ItsOwnObject";
                         });

TEST_F(PhysicsTest, ChangingTheLayerMatrixRefiltersLivePairs) {
    engine::GameObject& a = Object("A", {}, 8);
    Box(a, Vec3(1.0f), true);
    auto& log = a.AddComponent<Recorder>();
    Box(Object("B", {}, 9));
    Step();
    ASSERT_EQ(log.enters, 1);
    // Set as 9, 8 and read as 8, 9: the matrix is symmetric.
    engine::Physics::SetLayerCollision(9, 8, false);
    EXPECT_FALSE(engine::Physics::GetLayerCollision(8, 9));
    Step();
    // The two still overlap, yet the pair ends with an exit, unlike a collider that is disabled,
    // which leaves in silence.
    EXPECT_EQ(log.exits, 1);

    // The objects stay alive through the reset, so the pair is let through again and the next step
    // reports a second enter.
    engine::StaticReset::RunAll();  // a new scene build meets every layer again
    EXPECT_TRUE(engine::Physics::GetLayerCollision(8, 9));
    Step();
    EXPECT_EQ(log.enters, 2);
}

TEST_F(PhysicsTest, MovingToAnotherLayerRefiltersItsPairs) {
    // The boss starts on layer 9, which still meets the wall's layer 0; the rule bites once it
    // changes layer.
    engine::Physics::SetLayerCollision(0, 20, false);
    engine::GameObject& boss = Object("Boss", {}, 9);
    Box(boss, Vec3(1.0f), true);
    auto& log = boss.AddComponent<Recorder>();
    Box(Object("Wall"));
    Step();
    ASSERT_EQ(log.enters, 1);
    // A plain field with no setter, so the step itself has to compare layers and refilter the
    // pair.
    boss.layer = 20;
    Step();
    EXPECT_EQ(log.exits, 1);
}

TEST_F(PhysicsTest, BadLayerNumbersAreReportedAndIgnored) {
    engine::Log::Clear();
    // Layers run from 0 to 31, one for each bit of a mask, so 40 is refused and the matrix is left
    // as it was.
    engine::Physics::SetLayerCollision(3, 40, false);
    EXPECT_TRUE(engine::Log::Contains("layer collision 3/40 ignored"));
    engine::GameObject& odd = Object("Odd", {}, 77);
    Box(odd, Vec3(1.0f), true);
    auto& log = odd.AddComponent<Recorder>();
    Box(Object("Wall"));
    Step();
    EXPECT_TRUE(engine::Log::Contains("collider on 'Odd' has layer 77; using layer 0"));
    // On the substitute layer 0 the collider meets the wall as usual, so a bad number costs a log
    // message and not the contact.
    EXPECT_EQ(log.enters, 1);
}

// Handlers that switch colliders off, destroy objects or make new ones mid-delivery.
class Havoc : public engine::Component {
public:
    // Gets the component as an argument because a plain function pointer cannot capture it. Null
    // means the enter is just counted.
    void (*onEnter)(Havoc& self, engine::Collider& other) = nullptr;
    int enters = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        ++enters;
        if (onEnter) onEnter(*this, other);
    }
};

TEST_F(PhysicsTest, HandlerSwitchingTheOtherOffStopsItsPendingCallbacks) {
    engine::GameObject& mine = Object("Mine");
    Box(mine, Vec3(1.0f), true);
    auto& havoc = mine.AddComponent<Havoc>();
    // The mine hears of the contact first and switches the ship off while the ship's own callback
    // for the same contact is still waiting. Delivery must check again before each call.
    havoc.onEnter = [](Havoc&, engine::Collider& other) { other.gameObject().SetActive(false); };
    engine::GameObject& ship = Object("Ship");
    Sphere(ship, 0.5f);
    auto& shipLog = ship.AddComponent<Recorder>();
    // The second step shows that nothing is delivered late and that the ship gets no exit for an
    // enter it was never told about.
    Step(2);
    EXPECT_EQ(havoc.enters, 1);
    EXPECT_EQ(shipLog.enters, 0) << "it left before its own turn came";
    EXPECT_EQ(shipLog.exits, 0);
}

TEST_F(PhysicsTest, HandlersMayDestroyAndCreate) {
    engine::GameObject& mine = Object("Mine");
    Box(mine, Vec3(1.0f), true);
    auto& havoc = mine.AddComponent<Havoc>();
    // Static because the handler captures nothing and so can reach no ordinary local. It is zeroed
    // separately, as a static's initialiser would not run again if the test were repeated.
    static int minesHit;
    minesHit = 0;
    havoc.onEnter = [](Havoc& self, engine::Collider& other) {
        ++minesHit;
        engine::Scene& scene = self.scene();
        scene.Destroy(other.gameObject());
        engine::GameObject& debris = scene.CreateObject("Debris");
        debris.AddComponent<engine::SphereCollider>().isTrigger = true;
        // Asked for on the first hit already, but carried out when Step flushes after physics. The
        // mine therefore stays valid for the other two contacts, and the repeated requests do no
        // harm.
        scene.Destroy(self.gameObject());
    };
    // The ships are solid and overlap one another, which reports nothing; each one meets the mine
    // alone.
    for (int i = 0; i < 3; ++i) Sphere(Object("Ship" + std::to_string(i)), 0.5f);
    Step();
    EXPECT_EQ(minesHit, 3) << "every ship came in the same step";
    // With the mine gone the count must stand still, although the debris made during delivery now
    // takes part in the steps.
    Step(2);
    EXPECT_EQ(minesHit, 3);
    EXPECT_EQ(scene.Find("Mine"), nullptr);
    EXPECT_NE(scene.Find("Debris"), nullptr);
}

}  // namespace
}  // namespace physics_test
