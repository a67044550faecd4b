// Which hooks run, in which order, as objects are created, built from templates,
// activated, deactivated and destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

// Shared by the recorders of all tests here and outlives each scene, so a test that compares it
// has to clear it first.
std::vector<std::string> gCalls;

// Writes each hook to the shared list as label and hook name, such as "a.Awake", so that one
// comparison checks both which hooks ran and their order across objects.
class Recorder : public Component {
public:
    std::string label;
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    void Awake() override { gCalls.push_back(label + ".Awake"); }
    void OnEnable() override { gCalls.push_back(label + ".OnEnable"); }
    void Start() override { gCalls.push_back(label + ".Start"); }
    void Update() override { gCalls.push_back(label + ".Update"); }
    void OnDisable() override { gCalls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(label + ".OnDestroy"); }
};

// Runs the scene's part of one frame in the engine's order.
void Frame(Scene& scene) {
    ++engine::Time::frameCount;
    // Starts come before updates, so a component that is waiting to start does so before its first
    // Update.
    scene.RunStarts();
    scene.RunUpdate();
    scene.ResumeFrameRoutines();
    scene.RunLateUpdate();
    scene.ResumeEndOfFrameRoutines();
    // Comes last, so objects queued during the frame still exist for the steps above. The case
    // tables depend on destroy hooks running here.
    scene.FlushDestroyed();
}

using Strings = std::vector<std::string>;

// The action is a plain function pointer, so the lambdas below cannot capture anything. They reach
// the call list because it is a global.
struct LifecycleCase {
    const char* name;
    void (*act)(Scene&);
    Strings expected;
};

// A two-level template: root "P" with recorder p, child "C" with recorder c.
const engine::Prefab kTwoLevel{"P", [](GameObject& root) {
                                   root.AddComponent<Recorder>("p");
                                   root.CreateChild("C").AddComponent<Recorder>("c");
                                   // Logged at the end of the builder. It comes before "p.Awake"
                                   // in the expected lists, which shows that hooks are held back
                                   // until the whole template stands.
                                   gCalls.push_back("built");
                               }};

class LifecycleTable : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, HooksRunInOrder) {
    Scene scene;
    gCalls.clear();
    // The scene is still alive when the lists are compared, so hooks run by its own teardown do
    // not count.
    GetParam().act(scene);
    EXPECT_EQ(gCalls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scene, LifecycleTable,
    testing::Values(
        LifecycleCase{"AddComponentOnLiveObject",
                      [](Scene& s) {
                          s.CreateObject("A").AddComponent<Recorder>("a");
                          // The bar separates hooks that run at once from those that wait for a
                          // frame.
                          gCalls.push_back("|");
                          Frame(s);
                          // A second frame shows that Start is not repeated while Update is.
                          Frame(s);
                      },
                      {"a.Awake", "a.OnEnable", "|", "a.Start", "a.Update", "a.Update"}},
        LifecycleCase{"InstantiateTwoLevelTemplate",
                      [](Scene& s) {
                          // Awake and OnEnable run as a pair for the parent and then for the
                          // child, but both Starts come before the first Update.
                          s.Instantiate(kTwoLevel);
                          Frame(s);
                      },
                      {"built", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start",
                       "c.Start", "p.Update", "c.Update"}},
        LifecycleCase{
            "DeactivateAndActivateParent",
            [](Scene& s) {
                GameObject& p = s.Instantiate(kTwoLevel);
                Frame(s);
                gCalls.clear();
                p.SetActive(false);
                Frame(s);  // no Update while inactive
                // Coming back brings OnEnable but no second Awake or Start, since both components
                // have already started.
                p.SetActive(true);
                Frame(s);
            },
            {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable", "p.Update", "c.Update"}},
        LifecycleCase{"InactiveObjectAwakesWhenFirstActivated",
                      [](Scene& s) {
                          GameObject& o = s.CreateObject("O");
                          // Must come before the component is added. On an active object Awake
                          // would run inside AddComponent, ahead of the bar.
                          o.SetActive(false);
                          o.AddComponent<Recorder>("o");
                          gCalls.push_back("|");
                          Frame(s);
                          o.SetActive(true);
                          Frame(s);
                      },
                      {"|", "o.Awake", "o.OnEnable", "o.Start", "o.Update"}},
        LifecycleCase{"DestroyRunsAtFrameEndWithChildren",
                      [](Scene& s) {
                          GameObject& p = s.Instantiate(kTwoLevel);
                          Frame(s);
                          gCalls.clear();
                          // Only queues the object. Nothing is logged before the bar, and the
                          // following frame gives the doomed pair no Update. At the flush
                          // OnDisable goes through parent and child before the first OnDestroy.
                          s.Destroy(p);
                          gCalls.push_back("|");
                          Frame(s);
                      },
                      {"|", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
        // The child queued before its parent goes once, with the parent's subtree.
        LifecycleCase{"ChildQueuedBeforeItsParentGoesOnce",
                      [](Scene& s) {
                          GameObject& p = s.Instantiate(kTwoLevel);
                          Frame(s);
                          gCalls.clear();
                          s.Destroy(*p.Find("C"));
                          s.Destroy(p);
                          gCalls.push_back("|");
                          Frame(s);
                          // The extra frame would show a leftover queue entry for the child as
                          // repeated hooks.
                          Frame(s);
                      },
                      {"|", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
        LifecycleCase{
            "DisabledComponentStartsWhenEnabled",
            [](Scene& s) {
                auto& r = s.CreateObject("A").AddComponent<Recorder>("a");
                // Disabled before any frame has run, so Awake and OnEnable have happened but Start
                // has not. It stays owed through the next frame and is paid once the component is
                // enabled again.
                r.SetEnabled(false);
                Frame(s);
                gCalls.push_back("|");
                r.SetEnabled(true);
                Frame(s);
            },
            {"a.Awake", "a.OnEnable", "a.OnDisable", "|", "a.OnEnable", "a.Start", "a.Update"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return info.param.name; });

// Creates a new object from inside Update; its Start must come before its first Update,
// and that Update must not happen in the frame it was created.
class Spawner : public Component {
public:
    void Update() override {
        // Without the flag the second frame would log another "spawn" and create another object.
        if (!spawned) {
            spawned = true;
            gCalls.push_back("spawn");
            gameObject().scene().CreateObject("B").AddComponent<Recorder>("b");
        }
    }
    bool spawned = false;
};

TEST(Scene, ObjectCreatedDuringUpdateStartsNextFrame) {
    Scene scene;
    gCalls.clear();
    scene.CreateObject("S").AddComponent<Spawner>();
    Frame(scene);
    // Awake and OnEnable run inside AddComponent, in the middle of the Update pass. That pass must
    // not go on to reach the new component, which has not started yet.
    EXPECT_EQ(gCalls, (Strings{"spawn", "b.Awake", "b.OnEnable"}));
    Frame(scene);
    EXPECT_EQ(gCalls, (Strings{"spawn", "b.Awake", "b.OnEnable", "b.Start", "b.Update"}));
}

TEST(Scene, RefEmptiesWhenTargetIsDestroyedAtFrameEnd) {
    Scene scene;
    GameObject& o = scene.CreateObject("Target");
    auto& r = o.AddComponent<Recorder>("t");
    engine::Ref<GameObject> objectRef(o);
    engine::Ref<Recorder> componentRef(r);
    scene.Destroy(o);
    // Destroy marks the object at once, but the reference stays filled until the flush at the end
    // of the frame.
    EXPECT_TRUE(objectRef) << "still there until the frame ends";
    EXPECT_TRUE(o.DestroyPending());
    Frame(scene);
    EXPECT_FALSE(objectRef);
    // The reference to the component empties too, although only its object was passed to Destroy.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
}

// An interface with no life of its own, and a component that implements it.
class Listener {
public:
    virtual int Heard() const = 0;

protected:
    // Protected and not virtual, so nothing can be deleted through the interface. A reference to
    // it has to learn of the end from the component behind it.
    ~Listener() = default;
};

class Speaker : public Component, public Listener {
public:
    int Heard() const override { return 7; }
};

TEST(Scene, RefToAnInterfaceEmptiesWithTheComponentThatImplementsIt) {
    Scene scene;
    GameObject& o = scene.CreateObject("Speaker");
    auto& speaker = o.AddComponent<Speaker>();
    // Built from a Speaker pointer, while the type still shows that it is a component. The next
    // line takes the other way in, by converting an existing reference, and both must empty
    // together.
    engine::Ref<Listener> fromPointer = &speaker;
    engine::Ref<Listener> fromRef{engine::Ref<Speaker>(speaker)};
    ASSERT_TRUE(fromPointer);
    EXPECT_EQ(fromPointer->Heard(), 7);
    EXPECT_EQ(fromRef.Get(), fromPointer.Get());
    scene.Destroy(speaker);
    Frame(scene);
    EXPECT_FALSE(fromPointer);
    EXPECT_FALSE(fromRef);
}

TEST(Scene, DelayedDestroyWaitsGameTime) {
    Scene scene;
    // The clock is static and carries over between tests, so it is reset before the delay is set.
    engine::Time::Reset();
    GameObject& o = scene.CreateObject("Target");
    engine::Ref<GameObject> ref(o);
    scene.Destroy(o, 0.5f);
    for (int i = 0; i < 4; ++i) {
        // Frame in this file does not move the clock, so the test does. Four steps reach 0.4 s,
        // short of the 0.5 s delay.
        engine::Time::time += 0.1;
        Frame(scene);
    }
    EXPECT_TRUE(ref);
    // Brings the clock to 0.51 s. Stepping a little past the delay keeps rounding of the repeated
    // 0.1 from deciding the result.
    engine::Time::time += 0.11;
    Frame(scene);
    EXPECT_FALSE(ref);
}

TEST(Scene, DestroyedComponentLeavesItsObject) {
    Scene scene;
    GameObject& o = scene.CreateObject("A");
    auto& r = o.AddComponent<Recorder>("a");
    Frame(scene);
    // Drops the hooks of the first frame, so that only those of the removal are compared.
    gCalls.clear();
    scene.Destroy(r);
    Frame(scene);
    EXPECT_EQ(gCalls, (Strings{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
}

TEST(Scene, FindsByPathTagAndType) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& menu = canvas.CreateChild("Menu");
    GameObject& buy = menu.CreateChild("Buy");
    buy.tag = "Enemy";
    buy.AddComponent<Recorder>("b");
    EXPECT_EQ(scene.Find("Canvas/Menu/Buy"), &buy);
    // A leading slash is accepted and finds the same kind of path from the root.
    EXPECT_EQ(scene.Find("/Canvas/Menu"), &menu);
    EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
    // Here the path starts below the object it is called on, so "Canvas" is left out.
    EXPECT_EQ(canvas.Find("Menu/Buy"), &buy);
    EXPECT_EQ(scene.FindWithTag("Enemy"), &buy);
    EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(), buy.GetComponent<Recorder>());
    // Only the parent is switched off. The button under it counts as inactive through its parent
    // and drops out of the searches below, unless they are told to include inactive objects.
    menu.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr) << "inactive objects are not found by tag";
    EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(canvas.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Recorder>(true), nullptr);
}

TEST(Scene, ClearKeepsPersistentObjects) {
    Scene scene;
    GameObject& keep = scene.CreateObject("Music");
    scene.DontDestroyOnLoad(keep);
    engine::Ref<GameObject> kept(keep);
    engine::Ref<GameObject> gone(scene.CreateObject("Level"));
    // Takes effect without a frame: the level's reference is already empty on return, and the
    // marked object is the one left.
    scene.Clear(true);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

}  // namespace
