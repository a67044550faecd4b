// The scene calls Update, LateUpdate and FixedUpdate only on components whose type overrides
// them, and still in creation order across every type, through destruction and compaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Component;
using engine::FrameHook;
using engine::GameObject;
using engine::Scene;

std::vector<std::string> gCalls;

class Named : public Component {
public:
    explicit Named(std::string l) : label(std::move(l)) {}
    std::string label;
};

// Overrides no frame hook at all.
class Idle : public Named {
public:
    using Named::Named;
};

class Updater : public Named {
public:
    using Named::Named;
    void Update() override { gCalls.push_back(label + ".Update"); }
};

// Inherits its Update from the class above.
class InheritedUpdater : public Updater {
public:
    using Updater::Updater;
};

class LateAndFixed : public Named {
public:
    using Named::Named;
    void LateUpdate() override { gCalls.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { gCalls.push_back(label + ".FixedUpdate"); }
};

// Overrides Update where the scene cannot name it: it must still be called.
class PrivateUpdater : public Named {
public:
    using Named::Named;

private:
    void Update() override { gCalls.push_back(label + ".Update"); }
};

constexpr auto kUpdate = Component::HookBit(FrameHook::Update);
constexpr auto kLate = Component::HookBit(FrameHook::LateUpdate);
constexpr auto kFixed = Component::HookBit(FrameHook::FixedUpdate);
static_assert(Component::FrameHooksOf<Idle>() == 0);
static_assert(Component::FrameHooksOf<Updater>() == kUpdate);
static_assert(Component::FrameHooksOf<InheritedUpdater>() == kUpdate);
static_assert(Component::FrameHooksOf<LateAndFixed>() == (kLate | kFixed));
static_assert((Component::FrameHooksOf<PrivateUpdater>() & kUpdate) != 0);

// The scene's part of one frame with one fixed step, in the engine's order.
void Frame(Scene& scene) {
    ++engine::Time::frameCount;
    scene.RunStarts();
    scene.RunFixedUpdate();
    scene.RunUpdate();
    scene.ResumeFrameRoutines();
    scene.RunLateUpdate();
    scene.FlushDestroyed();
}

template <typename T>
T& Add(Scene& scene, const std::string& label) {
    return scene.CreateObject(label).AddComponent<T>(label);
}

class FrameHooks : public testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    Scene scene;
};

TEST_F(FrameHooks, RunInCreationOrderAcrossTypes) {
    Add<Updater>(scene, "a");
    Add<Idle>(scene, "i");
    Add<LateAndFixed>(scene, "l");
    Add<InheritedUpdater>(scene, "b");
    Add<PrivateUpdater>(scene, "p");
    Add<Updater>(scene, "c");
    Frame(scene);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"l.FixedUpdate", "a.Update", "b.Update", "p.Update",
                                                "c.Update", "l.LateUpdate"}));
}

TEST_F(FrameHooks, DestroyedComponentsLeaveAndTheRestKeepTheirOrder) {
    // Destruction compacts the lists; a component added afterwards must still be called in
    // order, and a later destruction must take out the component it names, not a neighbour.
    Add<Updater>(scene, "a");
    Component& b = Add<Updater>(scene, "b");
    Component& c = Add<Updater>(scene, "c");
    Frame(scene);
    scene.Destroy(b);
    Frame(scene);
    Add<InheritedUpdater>(scene, "d");
    scene.Destroy(c.gameObject());
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update",  // 1
                                                "a.Update", "c.Update",              // 2
                                                "a.Update", "d.Update",              // 3
                                                "a.Update", "d.Update"}));           // 4
}

TEST_F(FrameHooks, SkipInactiveDisabledAndQueuedForDestruction) {
    auto& off = Add<Updater>(scene, "off");
    auto& hidden = Add<Updater>(scene, "hidden");
    auto& doomed = Add<Updater>(scene, "doomed");
    Add<Updater>(scene, "on");
    Frame(scene);
    gCalls.clear();
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    scene.Destroy(doomed.gameObject());
    scene.RunUpdate();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"on.Update"}));
}

}  // namespace
