// What the scene keeps between queries instead of recomputing it: lookups by type, which
// objects are on their way out, and the trees' versions. Each must follow every change
// that can make it stale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

// Circle and Square share a base, so one component must answer lookups by its own type and by
// Shape, and adding or removing it affects the cached answers for both.
class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape {};
class Unrelated : public Component {};
// Found through an interface that is not a component, as pointer handlers are.
class Tagged {
public:
    virtual ~Tagged() = default;
};
class TaggedCircle : public Circle, public Tagged {};

// Counts the calls, so a test can tell a missing notification from a repeated one.
class ParentWatcher : public Component {
public:
    int told = 0;
    void OnTransformParentChanged() override { ++told; }
};

TEST(ComponentLookup, FollowsAddingAndDestroyingComponents) {
    Scene scene;
    GameObject& o = scene.CreateObject("Shapes");
    EXPECT_EQ(o.GetComponent<Shape>(), nullptr);  // a cached miss must not outlive an add

    Circle& circle = o.AddComponent<Circle>();
    EXPECT_EQ(o.GetComponent<Shape>(), &circle);
    EXPECT_EQ(o.GetComponent<Square>(), nullptr);

    Square& square = o.AddComponent<Square>();
    // Results come in the order the components were added.
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
    EXPECT_EQ(o.GetComponent<Square>(), &square);

    // Queued for destruction is gone for lookups at once, before the end of the frame.
    scene.Destroy(circle);
    // The circle was the cached answer for Shape until now. The lookup has to move on to the
    // square although the circle still exists until the flush.
    EXPECT_EQ(o.GetComponent<Shape>(), &square);
    EXPECT_EQ(o.GetComponent<Circle>(), nullptr);
    scene.FlushDestroyed();
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&square}));

    TaggedCircle& tagged = o.AddComponent<TaggedCircle>();
    // The Tagged part of a TaggedCircle need not start at the component's own address, so the
    // lookup must return a properly converted pointer, which the cast on the right gives.
    EXPECT_EQ(o.GetComponent<Tagged>(), static_cast<Tagged*>(&tagged));
    // A const-qualified type finds the same component as the plain one. The first circle is gone
    // by now, so this one is the match.
    EXPECT_EQ(o.GetComponent<const Circle>(), &tagged);
    EXPECT_EQ(o.GetComponent<Unrelated>(), nullptr);
}

TEST(ComponentLookup, ChildrenAndParentsAreSearchedThroughTheirOwnLookups) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& grandchild = child.CreateChild("Grandchild");
    // Asked before anything is added, so that misses are on record for the objects below when the
    // two circles arrive.
    EXPECT_EQ(root.GetComponentInChildren<Circle>(), nullptr);
    Circle& deep = grandchild.AddComponent<Circle>();
    Circle& near = child.AddComponent<Circle>();
    // The deeper circle was added first, yet the nearer one wins: the order follows the tree from
    // the top down, not the order of adding.
    EXPECT_EQ(root.GetComponentInChildren<Circle>(), &near);
    EXPECT_EQ(root.GetComponentsInChildren<Circle>(), (std::vector<Circle*>{&near, &deep}));
    // The search upwards begins at the object itself, so its own circle hides the one on its
    // parent.
    EXPECT_EQ(grandchild.GetComponentInParent<Circle>(), &deep);
    scene.Destroy(deep);
    // No flush has run. Being queued is enough for the search to pass over the grandchild's circle
    // and go on to the parent.
    EXPECT_EQ(grandchild.GetComponentInParent<Circle>(), &near);
}

// Each case changes a fresh parent and child, then the pending state is read before the flush and
// survival after it. The state has to follow the current chain of parents, since an object can be
// doomed without ever having been passed to Destroy.
TEST(DestroyPending, FollowsTheObjectsParentChain) {
    struct Case {
        const char* name;
        // Gets a fresh parent and child; returns the object whose state is checked and
        // whether it must be pending.
        std::function<std::pair<GameObject*, bool>(Scene&, GameObject& parent, GameObject& child)>
            act;
        bool survivesTheFrame;
    };
    const Case cases[] = {
        {"a child of a destroyed object",
         [](Scene& s, GameObject& p, GameObject& c) {
             s.Destroy(p);
             return std::pair{&c, true};
         },
         false},
        {"a grandchild made after the destroy",
         [](Scene& s, GameObject& p, GameObject& c) {
             s.Destroy(p);
             // The new object was not there when Destroy ran, so a mark handed down to the
             // children at that moment would miss it.
             return std::pair{&c.CreateChild("Late"), true};
         },
         false},
        {"a child moved out before the end of the frame",
         [](Scene& s, GameObject& p, GameObject& c) {
             s.Destroy(p);
             // Leaving the doomed parent lifts the pending state again, and a child made
             // afterwards must not inherit a stale one.
             c.transform().SetParent(nullptr);
             return std::pair{&c.CreateChild("Kept"), false};
         },
         true},
        {"an object moved under a destroyed one",
         [](Scene& s, GameObject& p, GameObject&) {
             GameObject& other = s.CreateObject("Other");
             GameObject& below = other.CreateChild("Below");
             s.Destroy(p);
             // The object checked sits one level below the one that is moved, so the new state
             // must reach the descendants of the moved object too.
             other.transform().SetParent(&p.transform());
             return std::pair{&below, true};
         },
         false},
        {"a parent whose component alone is destroyed",
         [](Scene& s, GameObject& p, GameObject& c) {
             // Queues the component and not its object, so neither the object nor its child
             // becomes pending.
             s.Destroy(p.AddComponent<Circle>());
             return std::pair{&c, false};
         },
         true},
    };
    for (const Case& c : cases) {
        Scene scene;
        GameObject& parent = scene.CreateObject("Parent");
        GameObject& child = parent.CreateChild("Child");
        const auto [checked, pending] = c.act(scene, parent, child);
        EXPECT_EQ(checked->DestroyPending(), pending) << c.name;
        // Taken before the flush, because the flush may delete the object and leave the pointer
        // dangling. The life record can still be read afterwards.
        const auto life = checked->Life();
        scene.FlushDestroyed();
        EXPECT_EQ(life->alive, c.survivesTheFrame) << c.name;
    }
}

TEST(TreeVersions, ShapeChangesAreToldApartFromMoves) {
    struct Case {
        const char* name;
        std::function<void(Scene&, GameObject& root, GameObject& leaf)> act;
        bool shape;  // the shape version must change (the change version always does)
    };
    const Case cases[] = {
        {"moving a leaf",
         [](Scene&, GameObject&, GameObject& l) {
             l.transform().SetLocalPosition({1, 2, 3});
         },
         false},
        {"scaling a leaf",
         [](Scene&, GameObject&, GameObject& l) {
             l.transform().SetLocalScale({2, 2, 2});
         },
         false},
        {"adding a component", [](Scene&, GameObject&, GameObject& l) { l.AddComponent<Circle>(); },
         true},
        {"disabling a component",
         [](Scene&, GameObject&, GameObject& l) { l.GetComponent<Square>()->SetEnabled(false); },
         true},
        {"destroying a component",
         [](Scene& s, GameObject&, GameObject& l) { s.Destroy(*l.GetComponent<Square>()); }, true},
        {"deactivating a leaf", [](Scene&, GameObject&, GameObject& l) { l.SetActive(false); },
         true},
        {"adding a child", [](Scene&, GameObject&, GameObject& l) { l.CreateChild("New"); }, true},
        {"reordering children",
         [](Scene&, GameObject&, GameObject& l) { l.transform().SetAsFirstSibling(); }, true},
        {"taking a leaf away",
         [](Scene&, GameObject&, GameObject& l) { l.transform().SetParent(nullptr); }, true},
        {"destroying a leaf",
         [](Scene& s, GameObject&, GameObject& l) {
             s.Destroy(l);
             s.FlushDestroyed();
         },
         true},
    };
    for (const Case& c : cases) {
        Scene scene;
        GameObject& root = scene.CreateObject("Root");
        root.CreateChild("First");
        // The leaf lies two levels below the root, so a change has to travel past the middle
        // object to show in the root's versions.
        GameObject& leaf = root.CreateChild("Middle").CreateChild("Leaf");
        // Gives the cases that disable or destroy a component something to work on.
        leaf.AddComponent<Square>();
        // Read after the tree is built, so that only the case's own action can account for a
        // difference.
        const std::uint64_t shape = root.transform().ShapeVersion();
        const std::uint64_t change = root.transform().ChangeVersion();
        c.act(scene, root, leaf);
        EXPECT_NE(root.transform().ChangeVersion(), change) << c.name;
        // Checks both directions: a structural change must raise a new shape version, and a plain
        // move or scale must leave it alone.
        EXPECT_EQ(root.transform().ShapeVersion() != shape, c.shape) << c.name;
    }
}

TEST(TreeVersions, AnObjectMovedBetweenTreesChangesBoth) {
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    GameObject& moved = a.CreateChild("Moved");
    // Separate trees carry different version values, so a remembered value cannot be mistaken for
    // that of another tree after an object changes trees.
    EXPECT_NE(a.transform().ShapeVersion(), b.transform().ShapeVersion());
    const std::uint64_t aBefore = a.transform().ShapeVersion(),
                        bBefore = b.transform().ShapeVersion();
    moved.transform().SetParent(&b.transform());
    EXPECT_NE(a.transform().ShapeVersion(), aBefore);
    EXPECT_NE(b.transform().ShapeVersion(), bBefore);
    // After the move the object reports the version of the tree it has joined.
    EXPECT_EQ(moved.transform().ShapeVersion(), b.transform().ShapeVersion());
}

TEST(TreeVersions, ANewParentIsToldThroughTheWholeMovedBranch) {
    Scene scene;
    GameObject& target = scene.CreateObject("Target");
    GameObject& branch = scene.CreateObject("Branch");
    ParentWatcher& top = branch.AddComponent<ParentWatcher>();
    GameObject& hidden = branch.CreateChild("Hidden");
    // Deactivated before its watcher is added, so the watcher sits on an object that is inactive
    // throughout.
    hidden.SetActive(false);
    ParentWatcher& below = hidden.AddComponent<ParentWatcher>();
    ParentWatcher& outside = target.AddComponent<ParentWatcher>();
    branch.transform().SetParent(&target.transform());
    EXPECT_EQ(top.told, 1);
    EXPECT_EQ(below.told, 1) << "inactive objects keep derived state too";
    // The target gains a child but keeps its own parent, so its watcher hears nothing.
    EXPECT_EQ(outside.told, 0);
}

}  // namespace
