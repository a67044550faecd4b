// Overlap and ray queries: masks, triggers, order, rotation, nearest hits, fitted boxes.
#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace physics_test {
namespace {

using engine::Collider;
using engine::Physics;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// The layer must be in 0 to 31, since shifting a 32-bit value further is undefined. Bit(9) is 512,
// and masks combine with |.
constexpr engine::LayerMask Bit(int layer) {
    return 1u << layer;
}

TEST_F(PhysicsTest, OverlapSphereReportsInCreationOrderUnderAMask) {
    // Leave a few free slots behind so that slot order and creation order differ.
    for (int i = 0; i < 4; ++i) Box(Object("Old" + std::to_string(i), {0, 0, 40}));
    // Destroy just marks the object; the flush after the loop is what gives the slots back before
    // the next colliders are made.
    for (int i = 0; i < 4; ++i) scene.Destroy(*scene.Find("Old" + std::to_string(i)));
    scene.FlushDestroyed();

    Collider& e1 = Box(Object("Enemy1", {1, 0, 0}, 9));
    Collider& b1 = Sphere(Object("Bullet", {0, 1, 0}, 8), 0.1f, true);
    Collider& e2 = Sphere(Object("Enemy2", {-2, 0, 0}, 9), 0.5f, true);
    Box(Object("FarEnemy", {20, 0, 0}, 9));
    Step();

    // Enemy2 is a trigger and is still listed: queries report triggers and solid colliders alike,
    // filtered by layer alone. FarEnemy, at x = 20, is on the mask but out of reach.
    EXPECT_THAT(Physics::OverlapSphere({}, 3.0f, Bit(9)), ElementsAre(&e1, &e2));
    EXPECT_THAT(Physics::OverlapSphere({}, 3.0f), ElementsAre(&e1, &b1, &e2));
    EXPECT_THAT(Physics::OverlapSphere({}, 3.0f, Bit(8) | Bit(20)), ElementsAre(&b1));
    // An empty mask matches no layer; it does not mean "no filter".
    EXPECT_THAT(Physics::OverlapSphere({}, 3.0f, 0), IsEmpty());
    // The sphere's edge: Enemy2 spans x in [-2.5, -1.5].
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.45f, Bit(9)), ElementsAre(&e1));
}

// The box argument holds half extents, so 6 reaches from -6 to 6. Each target spans 4.5 to 5.5 on
// its own axis, which the strip meets lengthwise, while its half width of 0.5 stays well clear of
// the other target.
TEST_F(PhysicsTest, OverlapBoxHonoursItsRotation) {
    Collider& above = Box(Object("Above", {0, 5, 0}));
    Collider& aside = Box(Object("Aside", {5, 0, 0}));
    Step();
    // A strip 1 wide and 12 long along x; turned a quarter about z it points up instead.
    EXPECT_THAT(Physics::OverlapBox({}, {6, 0.5f, 0.5f}), ElementsAre(&aside));
    EXPECT_THAT(Physics::OverlapBox({}, {6, 0.5f, 0.5f}, engine::Euler(0, 0, 90)),
                ElementsAre(&above));
}

// There is no Step here on purpose: enabling or disabling a collider must show in the very next
// query, unlike a moved transform, which waits for a step or a sync.
TEST_F(PhysicsTest, QueriesFindCollidersEnabledSinceTheLastStep) {
    Collider& fresh = Sphere(Object("Fresh", {0, 0, 0}), 0.5f);
    EXPECT_THAT(Physics::OverlapSphere({}, 1.0f), ElementsAre(&fresh));
    fresh.SetEnabled(false);
    EXPECT_THAT(Physics::OverlapSphere({}, 1.0f), IsEmpty());
}

TEST_F(PhysicsTest, SyncTransformsMovesCollidersBeforeTheNextStep) {
    engine::GameObject& o = Object("Mover");
    Collider& box = Box(o);
    Step();
    o.transform().SetPosition({10, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({10, 0, 0}, 1.0f), IsEmpty()) << "as of the last step";
    Physics::SyncTransforms();
    EXPECT_THAT(Physics::OverlapSphere({10, 0, 0}, 1.0f), ElementsAre(&box));
}

// The unit boxes put their near faces at x = 2.5 and 5.5. The box behind the origin shares Near's
// layer, so it would show up if the ray also ran backwards.
TEST_F(PhysicsTest, RaycastHitsTheNearestOnTheMask) {
    Collider& near = Box(Object("Near", {3, 0, 0}, 9));
    Collider& far = Box(Object("Far", {6, 0, 0}, 20), Vec3(1.0f), true);
    Box(Object("Behind", {-3, 0, 0}, 9));
    Step();

    auto hit = Physics::Raycast({}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    // The direction has length 2, yet the distance is 5.5 and not 2.75: directions are normalised,
    // and distances are in world units.
    hit = Physics::Raycast({}, {2, 0, 0}, 100.0f, Bit(20));
    ASSERT_TRUE(hit) << "a trigger on the mask, behind one off it";
    EXPECT_EQ(hit->collider, &far);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);

    // The near face is at 2.5, so a ray of 2.4 ends just before it.
    EXPECT_FALSE(Physics::Raycast({}, {1, 0, 0}, 2.4f)) << "too short";
    EXPECT_FALSE(Physics::Raycast({}, {0, 1, 0})) << "nothing up there";
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, 0})) << "no direction";
}

// Without a length the ray has no end, and computing the hit as a fraction of a huge length would
// lose digits. The face is at 700 - 0.5 = 699.5 and must come back within a thousandth. The corner
// box is off the ray and just makes the scene large.
TEST_F(PhysicsTest, EndlessRayKeepsItsPrecisionFarAway) {
    Collider& target = Box(Object("Target", {0, 700, 0}));
    Box(Object("Corner", {-900, -900, -900}));
    Step();
    auto hit = Physics::Raycast({}, {0, 1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &target);
    EXPECT_NEAR(hit->distance, 699.5f, 1e-3f);
}

// Both boxes fill the same space, so both faces are hit at 2.5 and creation order has to decide.
TEST_F(PhysicsTest, RaycastTieGoesToTheEarlierCollider) {
    Collider& first = Box(Object("First", {3, 0, 0}));
    Box(Object("Second", {3, 0, 0}));
    Step();
    auto hit = Physics::Raycast({}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &first);
}

TEST_F(PhysicsTest, BadQueryInputIsReportedNotFatal) {
    Box(Object("Box"));
    Step();
    // Cleared so that the count below covers these two queries alone, one message from each.
    engine::Log::Clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THAT(Physics::OverlapSphere({nan, 0, 0}, 1.0f), IsEmpty());
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, nan, 1}));
    EXPECT_EQ(engine::Log::Count("is not a number"), 2);
}

// Box colliders take a mesh's local bounds and then scale and move with their object.
TEST_F(PhysicsTest, BoxFittedToAMeshHasTheMeshBounds) {
    engine::GameObject& o = Object("Hull", {10, 0, 0});
    o.transform().SetLocalScale({2, 1, 1});
    auto& box = o.AddComponent<engine::BoxCollider>();
    // Bounds and the collider's size both hold full extents, so they carry over without halving.
    // The object's scale is left out of the fields and applied when the collider is placed.
    box.FitToMesh(engine::Bounds{{1, 0, 0}, {2, 4, 6}});
    EXPECT_EQ(box.center, Vec3(1, 0, 0));
    EXPECT_EQ(box.size, Vec3(2, 4, 6));
    Step();
    // Local x in [0, 2] scaled by 2 about x = 10: world x in [10, 14]; y in [-2, 2]; z in [-3, 3].
    struct Probe {
        Vec3 from, dir;
        float distance;
    };
    // Each ray starts outside and meets a different face: from x = 20 to 14 is 6, from 0 to 10 is
    // 10, from y = 9 down to 2 is 7, and from z = -9 to -3 is 6.
    for (const Probe& p :
         {Probe{{20, 0, 0}, {-1, 0, 0}, 6.0f}, Probe{{0, 0, 0}, {1, 0, 0}, 10.0f},
          Probe{{12, 9, 0}, {0, -1, 0}, 7.0f}, Probe{{12, 0, -9}, {0, 0, 1}, 6.0f}}) {
        auto hit = Physics::Raycast(p.from, p.dir);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, p.distance, 1e-3f)
            << p.from.x << "," << p.from.y << "," << p.from.z;
    }
}

TEST_F(PhysicsTest, ColliderSizeFollowsFieldsAndScale) {
    engine::GameObject& o = Object("Orb");
    auto& sphere = Sphere(o, 0.5f);
    auto& capsule = Object("Rod", {0, 10, 0}).AddComponent<engine::CapsuleCollider>();
    capsule.axis = engine::CapsuleCollider::Axis::X;
    capsule.height = 4.0f;
    Step();
    // The radii add up to 0.5 + 0.5 = 1.0, short of the 1.2 between the centres.
    EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f), IsEmpty());
    // Writing the field is enough; the step picks it up. Now 1.0 + 0.5 = 1.5 covers the 1.2.
    sphere.radius = 1.0f;
    Step();
    EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f), ElementsAre(&sphere));
    // The scale shrinks the radius to 0.1, and 0.1 + 0.5 = 0.6 falls short again.
    o.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    Step();
    EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 0}, 0.5f), IsEmpty());

    // The capsule reaches 2 along x from its centre, 0.5 across.
    EXPECT_THAT(Physics::OverlapSphere({1.9f, 10, 0}, 0.05f), ElementsAre(&capsule));
    // The probe's lowest point is 0.55 above the axis, just outside the 0.5 radius, which shows
    // that the capsule really lies along x.
    EXPECT_THAT(Physics::OverlapSphere({0, 10.6f, 0}, 0.05f), IsEmpty());
    // Turned upright, it reaches up to y = 12, so a probe at 11.9 is inside the rounded end.
    capsule.axis = engine::CapsuleCollider::Axis::Y;
    Step();
    EXPECT_THAT(Physics::OverlapSphere({0, 11.9f, 0}, 0.05f), ElementsAre(&capsule));
}

}  // namespace
}  // namespace physics_test
