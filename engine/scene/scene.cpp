/*
 * Owns the objects of a scene and drives their components through awake, enable, start, frame
 * hooks and destruction, and also runs their routines and delayed calls. Activate makes a
 * component awake, enables it and queues it for RunStarts; the frame hooks skip it until it has
 * started. Destroy merely marks and queues, and FlushDestroyed later runs the last hooks and frees
 * the memory. Hooks can call back into the scene at nearly any point, so loops go by index, flags
 * are set before the hook they guard, and list entries are nulled first and compacted later.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

Scene::Scene() {
    active_ = this;
}

Scene::~Scene() {
    // Persistent objects go too. This runs in the destructor body, while the lists that the last
    // hooks may use still exist.
    Clear(false);
    if (active_ == this) active_ = nullptr;
}

// --- objects -------------------------------------------------------------------------------

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    // Lets DestroyObjects remove the object from objects_ without a search.
    object.ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
        // The child starts with its parent's state, as no refresh runs here. A child created by a
        // prefab builder is therefore held like the root.
        object.held_ = parent->gameObject().held_;
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        object.destroyPending_ = parent->gameObject().destroyPending_;
        parent->NoteShapeChange();
    } else {
        roots_.push_back(&object.transform_);
    }
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject& root = CreateObject(prefab.name.empty() ? "Object" : prefab.name, parent);
    // When a builder instantiates another prefab below its own root, the inner root has inherited
    // held_ and is not outermost. Its release is left to the outer call, so no Awake runs on a
    // half-built hierarchy.
    const bool outermost = !root.held_;
    root.held_ = true;
    if (prefab.build) prefab.build(root);
    if (outermost) ReleaseHeld(root);
    return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                               Transform* parent) {
    GameObject& root = CreateObject(prefab.name.empty() ? "Object" : prefab.name, parent);
    const bool outermost = !root.held_;
    root.held_ = true;
    if (prefab.build) prefab.build(root);
    // Placed before the release, so Awake already sees the final position and rotation.
    root.transform_.SetPositionAndRotation(position, rotation);
    if (outermost) ReleaseHeld(root);
    return root;
}

void Scene::ReleaseHeld(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole subtree is released before the first hook runs, so a component that a hook adds
    // anywhere in it is activated by Attach. Reaching that component again in the loop below does
    // nothing, as its flags are already set.
    for (GameObject* o : subtree) o->held_ = false;
    for (GameObject* o : subtree) {
        if (!o->IsAlive() || !o->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Activate(*o->components_[i]);
            // A hook may have switched the object off; its remaining components then wait for the
            // next activation.
            if (!o->activeInHierarchy_) break;
        }
    }
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform_.children_) CollectSubtree(child->gameObject(), out);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because Clear looks at roots alone and keeps or destroys whole
    // trees.
    object.transform_.Root().gameObject().persistent_ = true;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/World/Door/Knob" gives the root name "World" and the rest "Door/Knob". Roots sharing a
    // name are tried in turn until one contains the rest of the path.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* root : roots_) {
        if (root->gameObject().name != rootName || root->gameObject().destroyQueued_) continue;
        if (Transform* t = root->Find(rest)) return &t->gameObject();
    }
    return nullptr;
}

namespace {
void CollectTagged(Transform& t, std::string_view tag, std::vector<GameObject*>& out, bool first) {
    GameObject& o = t.gameObject();
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!o.ActiveInHierarchy()) return;
    if (o.tag == tag && !o.DestroyPending()) {
        out.push_back(&o);
        if (first) return;
    }
    for (Transform* child : t.Children()) {
        CollectTagged(*child, tag, out, first);
        // Unwinds the recursion once a match is found. This relies on `out` being empty when a
        // search for the first match begins.
        if (first && !out.empty()) return;
    }
}
}  // namespace

GameObject* Scene::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (Transform* root : roots_) {
        CollectTagged(*root, tag, found, true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (Transform* root : roots_) CollectTagged(*root, tag, found, false);
    return found;
}

// --- life-cycle ----------------------------------------------------------------------------

void Scene::Register(Component& component) {
    // Grows with each registration and is the sort key that gives RunStarts its creation order.
    component.order_ = ++nextComponentOrder_;
    component.slot_ = components_.size();
    components_.push_back(&component);
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (!component.HasFrameHook(static_cast<FrameHook>(h))) continue;
        component.hookSlots_[h] = hookLists_[h].size();
        hookLists_[h].push_back(&component);
    }
}

void Scene::Unlist(Component& component) {
    // Nulled instead of erased, so the stored slots of other components stay right and a loop over
    // the list keeps its place. CompactComponents closes the gaps.
    components_[component.slot_] = nullptr;
    for (int h = 0; h < kFrameHookCount; ++h)
        if (component.HasFrameHook(static_cast<FrameHook>(h)))
            hookLists_[h][component.hookSlots_[h]] = nullptr;
    ++deadComponents_;
}

void Scene::Activate(Component& c) {
    if (c.destroyQueued_) return;
    if (!c.awoken_) {
        // Set first, so an Awake that leads back here cannot run a second time.
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake because that hook may have disabled, deactivated or destroyed the
    // component. enableCalled_ keeps OnEnable and OnDisable in pairs.
    if (!c.enabled_ || c.enableCalled_ || c.destroyQueued_ || !c.owner_->activeInHierarchy_) return;
    c.enableCalled_ = true;
    c.OnEnable();
    // A component switched off and on again before its first Start is still queued once.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

void Scene::Deactivate(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    // Done even if OnEnable never ran, since a disabled component on an active object can own
    // routines.
    StopRoutinesOf(c);
}

void Scene::RunStarts() {
    // Creation order; components that become ready during a Start start in this pass too.
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        // Leaves an empty queue for components that become ready during these Starts; the outer
        // loop picks them up as the next batch.
        batch.swap(startQueue_);
        std::sort(batch.begin(), batch.end(),
                  [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        for (Component* c : batch) {
            // Cleared even if the component is skipped below, so that a later activation can queue
            // it again.
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled() || c->owner_->DestroyPending()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

namespace {
// The null test covers slots emptied by Unlist. Requiring Started() keeps frame hooks from running
// before Start.
bool Ticks(const Component* c) {
    return c && c->Started() && c->Enabled() && c->gameObject().ActiveInHierarchy() &&
           !c->gameObject().DestroyPending();
}
}  // namespace

// Hook is the method to call and the argument picks the list to walk, so both must name the same
// hook.
template <void (Component::*Hook)()>
void Scene::RunHook(FrameHook hook) {
    // By index: a hook may add components, which join the list (and start next frame).
    const std::vector<Component*>& list = hookLists_[static_cast<int>(hook)];
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i]; Ticks(c) && !c->destroyQueued_) (c->*Hook)();
}

void Scene::RunFixedUpdate() {
    RunHook<&Component::FixedUpdate>(FrameHook::FixedUpdate);
}

void Scene::RunUpdate() {
    RunHook<&Component::Update>(FrameHook::Update);
}

void Scene::RunLateUpdate() {
    RunHook<&Component::LateUpdate>(FrameHook::LateUpdate);
}

void Scene::BroadcastFocus(bool focused) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_ && c->IsActiveAndEnabled())
            c->OnApplicationFocus(focused);
}

// --- destruction ---------------------------------------------------------------------------

void Scene::Destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // The target stays fully usable until the time comes. At time 10 a delay of 3 is stored as
        // 13, and the life token shows whether the target died in the meantime.
        delayedDestroys_.push_back({&object, object.Life(), false, Time::time + delay});
        return;
    }
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    // Marks the subtree as well, so descendants get no more frame hooks although they are not
    // queued themselves.
    object.RefreshDestroyPending();
    object.transform_.NoteShapeChange();
    destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        delayedDestroys_.push_back({&component, component.Life(), true, Time::time + delay});
        return;
    }
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    // The next lookup by type scans again and leaves this component out, though it stays attached
    // until the flush.
    component.owner_->ForgetLookups();
    component.owner_->transform_.NoteShapeChange();
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::FlushDestroyed() {
    // OnDestroy handlers may destroy more; a few rounds settle any chain.
    for (int round = 0; round < 16; ++round) {
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
        // Swapped out so that requests made by the hooks collect for the next round. What is left
        // after the last round stays queued for a later flush.
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        // Components go before whole objects. A Ref tests empty if its target has died since it
        // was queued.
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> queued;
        queued.swap(destroyQueue_);
        std::vector<GameObject*> objects;
        objects.reserve(queued.size());
        for (auto& ref : queued)
            if (GameObject* o = ref.Get()) objects.push_back(o);
        DestroyObjects(objects);
    }
    CompactComponents();
    DropFinishedRoutines();
}

void Scene::DestroyObjects(const std::vector<GameObject*>& targets) {
    // Whole batches at a time: each list is compacted once, however many objects go.
    // A target below another target goes with that one's subtree, so each object is
    // listed once and every subtree stays parents before children.
    for (GameObject* target : targets)
        if (target->IsAlive()) target->doomed_ = true;
    const auto belowAnotherTarget = [](const GameObject& o) {
        for (const Transform* p = o.transform_.parent_; p; p = p->parent_)
            if (p->gameObject().doomed_) return true;
        return false;
    };
    std::unordered_set<const GameObject*> roots;
    std::vector<GameObject*> doomed;
    for (GameObject* target : targets) {
        if (!target->IsAlive() || belowAnotherTarget(*target) || !roots.insert(target).second)
            continue;
        const std::size_t first = doomed.size();
        CollectSubtree(*target, doomed);
        for (std::size_t i = first; i < doomed.size(); ++i) doomed[i]->doomed_ = true;
    }
    // OnDisable runs across the whole batch before the first OnDestroy, and nothing is freed until
    // both passes end, so these hooks can still reach other objects of the batch.
    for (GameObject* o : doomed) {
        o->destroyQueued_ = o->destroyPending_ = true;
        for (auto& c : o->components_)
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
    }
    for (GameObject* o : doomed)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) c.OnDestroy();
        }
    // Remembers whether the start queue needs cleaning, so it is filtered at most once for the
    // batch.
    bool queuedForStart = false;
    for (GameObject* o : doomed) {
        for (auto& c : o->components_) {
            StopRoutinesOf(*c);
            if (!invokes_.empty()) CancelInvokes(*c);
            queuedForStart = queuedForStart || c->startQueued_;
            c->destroyQueued_ = true;
            Unlist(*c);
            c->MarkDead();
        }
        o->ForgetLookups();
        o->MarkDead();
    }
    // Has to precede the freeing below, because the filter reads the components themselves.
    if (queuedForStart)
        std::erase_if(startQueue_, [](const Component* c) { return !c->IsAlive(); });
    std::erase_if(roots_, [](const Transform* t) { return t->gameObject().doomed_; });
    for (GameObject* o : doomed) {
        Transform* parent = o->transform_.parent_;
        // Only the top of a doomed subtree has a surviving parent to be unlinked from; links
        // inside the subtree vanish with it.
        if (parent && !parent->gameObject().doomed_) {
            std::erase(parent->children_, &o->transform_);
            parent->NoteShapeChange();
        }
    }
    // Children first keeps every parent alive while its subtree is taken apart.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* o = *it;
        const std::size_t index = o->ownerIndex_;
        std::unique_ptr<GameObject> gone = std::move(objects_[index]);
        // The last object fills the gap. Removing index 3 of 10 moves the object at 9 to 3 and
        // updates its ownerIndex_; when the removed object is itself the last, there is nothing to
        // move.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->ownerIndex_ = index;
        }
        objects_.pop_back();
        // The doomed children were freed in earlier turns, so these pointers must be gone before
        // the object's own destructor runs.
        gone->transform_.children_.clear();
    }
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    // The scene must hold no pointer to the component by the time it is freed, so routines,
    // delayed calls, the start queue and the hook lists let go of it first.
    StopRoutinesOf(c);
    CancelInvokes(c);
    if (c.startQueued_) std::erase(startQueue_, &c);
    Unlist(c);
    c.MarkDead();
    // Taken now because the erase below frees `c`, after which its owner_ can no longer be read.
    GameObject& owner = *c.owner_;
    std::erase_if(owner.components_,
                  [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    owner.ForgetLookups();
    owner.transform_.NoteShapeChange();
}

// Moves entries, so it must not run inside a RunHook pass, whose index would then skip components.
// From [A, null, C] it makes [A, C] and changes the slot of C from 2 to 1.
void Scene::CompactComponents() {
    if (deadComponents_ == 0) return;
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    for (int h = 0; h < kFrameHookCount; ++h) {
        std::vector<Component*>& list = hookLists_[h];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->hookSlots_[h] = i;
    }
    deadComponents_ = 0;
}

void Scene::Clear(bool keepPersistent) {
    clearing_ = true;
    // Finishes what was already queued, so the roots collected next do not include those objects.
    FlushDestroyed();
    std::vector<GameObject*> doomed;
    for (Transform* root : roots_)
        if (!(keepPersistent && root->gameObject().persistent_))
            doomed.push_back(&root->gameObject());
    DestroyObjects(doomed);
    // Handles what the OnDestroy hooks queued and compacts the lists.
    FlushDestroyed();
    // Kept objects may still have delayed calls and destroys waiting, so these lists are emptied
    // only in a full clear.
    if (!keepPersistent) {
        invokes_.clear();
        delayedDestroys_.clear();
    }
    clearing_ = false;
}

// --- routines ------------------------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner.owner_ || !owner.owner_->activeInHierarchy_ || owner.destroyQueued_ ||
        owner.owner_->DestroyPending()) {
        Log::Warning("routine not started: '", owner.owner_ ? owner.owner_->name : "?",
                     "' is inactive or being destroyed");
        // The handle has id 0 and tests false. The refused coroutine is destroyed along with the
        // `routine` parameter.
        return {};
    }
    // From here on the state's stack owns the coroutine frame.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto owned = std::make_unique<RoutineState>();
    RoutineState& state = *owned;
    state.id = ++nextRoutineId_;
    state.owner = &owner;
    h.promise().state = &state;
    state.stack.push_back(h);
    routines_.push_back(std::move(owned));
    // Counted before the first step, because a routine that never waits finishes inside Step and
    // is subtracted there.
    ++owner.routineCount_;
    Step(state);
    return {state.id};
}

// Resumes the innermost coroutine. When it ends, its parent is resumed in the same call, and so on
// outwards until one waits, the routine is stopped or the stack is empty.
void Scene::Step(RoutineState& state) {
    state.running = true;
    while (!state.stack.empty() && !state.stopped) {
        Routine::Handle top = state.stack.back();
        // Reset before resuming, since the coroutine stores its next wait while it runs.
        state.wait = {};
        top.resume();
        // A routine can be stopped from its own code. Its frames are then left to FinishRoutine
        // below, once nothing in them is executing.
        if (state.stopped) break;
        if (top.done()) {
            state.stack.pop_back();
            top.destroy();
            continue;  // the awaiting parent goes on
        }
        break;
    }
    state.running = false;
    if (state.stopped || state.stack.empty()) FinishRoutine(state);
}

void Scene::FinishRoutine(RoutineState& state) {
    state.DestroyFrames();
    // Keeps the owner's routineCount_ from being lowered twice for one routine.
    if (state.finished) return;
    state.finished = true;
    if (state.owner) --state.owner->routineCount_;
}

void Scene::StopRoutine(Component& owner, RoutineHandle handle) {
    for (auto& state : routines_)
        if (state->id == handle.id && state->owner == &owner && !state->finished) {
            state->stopped = true;
            // A frame must not be destroyed while it executes, so a running routine is merely
            // flagged and Step finishes it.
            if (!state->running) FinishRoutine(*state);
        }
}

void Scene::StopRoutinesOf(Component& owner) {
    // Spares components without routines the scan of the whole list.
    if (owner.routineCount_ == 0) return;
    for (auto& state : routines_)
        if (state->owner == &owner && !state->finished) {
            state->stopped = true;
            if (!state->running) FinishRoutine(*state);
        }
}

bool Scene::IsRoutineRunning(RoutineHandle handle) const {
    for (const auto& state : routines_)
        if (state->id == handle.id) return !state->finished;
    return false;
}

std::size_t Scene::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& s) { return !s->finished; }));
}

bool Scene::Due(const RoutineState& state, WaitKind phase) const {
    const WaitCondition& w = state.wait;
    // The fixed-step and end-of-frame phases accept just their own kind of wait. Other waits are
    // judged in the frame phase, where those two kinds fall through to false.
    switch (phase) {
        case WaitKind::FixedStep:
            return w.kind == WaitKind::FixedStep && fixedStepCount_ >= w.mark;
        case WaitKind::EndOfFrame:
            return w.kind == WaitKind::EndOfFrame;
        default:
            break;
    }
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            // A NextFrame wait made in frame 7 has mark 7 and is due from frame 8, so it cannot
            // resume in the frame that made it.
            return Time::frameCount > w.mark;
        case WaitKind::Seconds:
            return Time::time >= w.until;
        case WaitKind::Realtime:
            return Time::unscaledTime >= w.until;
        case WaitKind::Until:
            // An empty predicate is never due; calling it would throw.
            return w.predicate && w.predicate();
        default:
            return false;
    }
}

void Scene::ResumeRoutines(WaitKind phase) {
    // While the depth is above zero DropFinishedRoutines does nothing, so indices hold still. A
    // counter rather than a flag lets passes nest.
    ++routinePassDepth_;
    // Routines started during the pass already ran their first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || state.stopped || state.running) continue;
        // Such routines stay suspended until the flush destroys their frames.
        if (state.owner->destroyQueued_ || state.owner->gameObject().DestroyPending()) continue;
        if (Due(state, phase)) Step(state);
    }
    --routinePassDepth_;
    DropFinishedRoutines();
}

void Scene::DropFinishedRoutines() {
    if (routinePassDepth_ > 0) return;
    std::erase_if(routines_, [](const auto& s) { return s->finished && !s->running; });
}

void Scene::ResumeFixedStepRoutines() {
    ResumeRoutines(WaitKind::FixedStep);
}

void Scene::ResumeEndOfFrameRoutines() {
    ResumeRoutines(WaitKind::EndOfFrame);
}

// Order within a frame: waiting routines first, then delayed calls, then delayed destroys.
void Scene::ResumeFrameRoutines() {
    ResumeRoutines(WaitKind::NextFrame);

    // Fixed before the loop, so a call added by a callback waits for the next pass even with zero
    // delay.
    const std::size_t invokeCount = invokes_.size();
    for (std::size_t i = 0; i < invokeCount; ++i) {
        if (!invokes_[i].owner || !invokes_[i].life->alive || Time::time < invokes_[i].at) continue;
        if (invokes_[i].owner->destroyQueued_ || invokes_[i].owner->gameObject().DestroyPending()) {
            invokes_[i].owner = nullptr;
            continue;
        }
        // Moved out and its entry retired before the call, because the callback may add invokes
        // and make the vector reallocate. IsInvoking also no longer counts this call while it
        // runs.
        auto callback = std::move(invokes_[i].callback);
        invokes_[i].owner = nullptr;
        callback();
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return !inv.owner || !inv.life->alive; });

    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // The target died by other means, so the entry is dropped without touching its pointer.
        if (!d.life->alive) return true;
        if (Time::time < d.at) return false;
        due.push_back(d);
        return true;
    });
    for (const DelayedDestroy& d : due) {
        if (!d.life->alive) continue;
        // The flag records which Destroy overload made the entry and thus which cast fits the
        // stored pointer.
        if (d.isComponent)
            Destroy(*static_cast<Component*>(d.target));
        else
            Destroy(*static_cast<GameObject*>(d.target));
    }
}

void Scene::AddInvoke(Component& owner, std::function<void()> callback, float seconds) {
    // At time 4 a delay of 1.5 gives 5.5, and the call runs in the first frame pass at or after
    // that time.
    invokes_.push_back({&owner, owner.Life(), Time::time + seconds, std::move(callback)});
}

void Scene::CancelInvokes(const Component& owner) {
    // Entries are emptied, not erased, because a callback may cancel while ResumeFrameRoutines is
    // walking this list by index.
    for (auto& inv : invokes_)
        if (inv.owner == &owner) inv.owner = nullptr;
}

bool Scene::HasInvokes(const Component& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invocation& inv) { return inv.owner == &owner; });
}

}  // namespace engine
