/*
 * Checks that a scene's transforms agree between local and world values as objects move, turn,
 * scale and change parent. Each test builds its own scene and drives transforms through their
 * setters; vectors are compared with a tolerance because rotation leaves small rounding errors.
 * The cases cover reparenting with and without keeping the world placement, sibling order with a
 * refused cycle, and turning about a point.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.hpp"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPlacementOnReparent) {
    engine::Scene scene;
    auto& parent = scene.CreateObject("Parent").transform();
    auto& child = scene.CreateObject("Child").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(engine::Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 2});

    child.SetPosition({10, 2, 0});
    child.SetParent(&parent);  // keeps its world placement
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LocalPosition(), {1, 0, 0});  // (0,2,0) rotated back by -90 and halved
    // The child's own scale must have become 0.5, since 0.5 times the parent's 2 gives 1.
    ExpectNear(child.LossyScale(), {1, 1, 1});

    parent.SetPosition({0, 0, 0});  // dirty flags carry the move to the child
    ExpectNear(child.Position(), {0, 2, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {1, 0, 0});

    child.SetParent(nullptr, false);  // keeps local values instead
    ExpectNear(child.Position(), {1, 0, 0});
}

TEST(Transform, SiblingOrderAndCycles) {
    engine::Scene scene;
    auto& root = scene.CreateObject("Root").transform();
    auto& a = root.gameObject().CreateChild("A").transform();
    auto& b = root.gameObject().CreateChild("B").transform();
    EXPECT_EQ(root.GetChild(0), &a);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    root.SetParent(&a);  // would be a cycle: refused
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST(Transform, RotateAroundAndLookAt) {
    engine::Scene scene;
    auto& t = scene.CreateObject("Ship").transform();
    t.SetPosition({0, 3, 0});
    // Minus 90 degrees about z maps (x, y) to (y, -x), so (0, 3) lands on (3, 0).
    t.RotateAround({0, 0, 0}, {0, 0, 1}, -90.0f);
    ExpectNear(t.Position(), {3, 0, 0});
    t.LookAt({3, 5, 0});
    ExpectNear(t.Forward(), {0, 1, 0});
}

}  // namespace
