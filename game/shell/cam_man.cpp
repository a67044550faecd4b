/*
 * Places the camera for the whole-planet view and for close-ups of a point. FitHomeView derives
 * the home distance from the screen and the interface panels, and Update fires OnScreenSchange
 * when the screen's size changes so that the view and the bounding box follow. Each FocusCam call
 * replaces the running coroutine with a new one, which either flies home or does a close-up and
 * then circles the point. This object's transform is the rig, camHold carries the position and the
 * gaze, and cam gets the sideways shift.
 */
#include "game/shell/cam_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/play_field.hpp"
#include "game/shell/view_fit.hpp"

namespace game {

void CamMan::Awake() {
    instance = this;
    // Subscribed ahead of the box's handler, since the box is sized from the homeDistance_ that
    // ResizeCam refreshes.
    camToken_ = OnScreenSchange.Subscribe([this] { ResizeCam(); });
    boxToken_ = OnScreenSchange.Subscribe([this] { ResizeBoundingBox(); });
}

void CamMan::OnDestroy() {
    // Both handlers capture `this`, so they must not outlast the object.
    OnScreenSchange.Unsubscribe(camToken_);
    OnScreenSchange.Unsubscribe(boxToken_);
    if (instance == this) instance = nullptr;
}

void CamMan::Start() {
    // Kept as the base value, so that repeated fits scale the original far plane and not one
    // already scaled.
    if (cam) farPlaneAtPlayDepth_ = cam->farClipPlane;
}

void CamMan::Update() {
    // ResizeCam stores the new size, which is what stops the event from firing again on the next
    // frame.
    if (engine::Screen::Width() != m_width || engine::Screen::Height() != m_height)
        OnScreenSchange.Invoke();
}

void CamMan::FitHomeView() {
    engine::Camera* c = cam ? cam.Get() : engine::Camera::Main();
    if (!c) return;
    const engine::Vec2 size{static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height())};
    const engine::Vec2 centre = size / 2.0f;
    const std::vector<engine::Rect> panels =
        interfacePanels ? interfacePanels() : std::vector<engine::Rect>{};
    const engine::Rect free =
        view_fit::FreeRect(engine::Rect{0.0f, 0.0f, size.x, size.y}, centre, panels);
    const float distance =
        view_fit::FitDistance(c->fieldOfView, size.y, view_fit::InscribedRadius(free, centre),
                              kOutermostOrbit, kLargestEnemyRadius);
    // No room at all (a panel over the planet): keep the last view rather than lose the game.
    if (!(distance > 0.0f)) return;
    homeDistance_ = distance;
    // Backdrop and far plane grow in step with the distance: at twice kPlayDepth both double, so
    // the sky is not cut off as the camera draws back.
    const float scale = homeDistance_ / kPlayDepth;
    if (engine::GameObject* sky = backdrop.Get())
        sky->transform().SetLocalScale(engine::Vec3{scale});
    if (farPlaneAtPlayDepth_ > 0.0f) c->farClipPlane = farPlaneAtPlayDepth_ * scale;
}

void CamMan::ResizeCam() {
    m_width = engine::Screen::Width();
    m_height = engine::Screen::Height();
    FitHomeView();
    // During a close-up the new distance is merely stored, and the next FocusHome flies to it.
    if (!atHome_ || !camHold) return;
    StopAllCoroutines();
    transform().SetParent(nullptr, true);
    // With u = 1 the view jumps straight to its end; a flight home that was under way is cut
    // short.
    StepHome(transform().Rotation(), homeDistance_, homeDistance_, 1.0f);
}

void CamMan::ResizeBoundingBox() {
    const engine::Camera* c = cam ? cam.Get() : engine::Camera::Main();
    engine::GameObject* box = boundingBox.Get();
    if (!c || !box) return;
    // The height seen at the home distance is 2 · distance · tan(fov / 2): 60 degrees at distance
    // 10 gives 11.55. The 1.2 below widens that to 13.86, a margin beyond the screen's edges.
    const float h = std::tan(c->fieldOfView * engine::kDeg2Rad / 2.0f) * homeDistance_ * 2.0f;
    box->transform().SetLocalScale(engine::Vec3{h * c->Aspect(), h, 10.0f} * 1.2f);
}

void CamMan::FocusHome(float delay) {
    FitHomeView();
    ResizeBoundingBox();
    FocusCam(homeDistance_, delay);
    // Set after FocusCam, which clears it; the other way round, later resizes would leave the
    // camera where it is.
    atHome_ = true;
}

void CamMan::FocusCam(float distance, float delay) {
    FocusCam(nullptr, distance, delay, 0.0f);
}

void CamMan::FocusCam(engine::Transform* point, float distance, float delay, float shiftAmount) {
    // Two flights at once would both write the same transforms.
    StopAllCoroutines();
    atHome_ = false;
    StartCoroutine(
        FocusCamCroute(point ? &point->gameObject() : nullptr, distance, delay, shiftAmount));
}

engine::Routine CamMan::FocusCamCroute(engine::Ref<engine::GameObject> point, float distance,
                                       float delay, float shiftAmount) {
    transform().SetParent(nullptr, true);
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    if (!camHold || !cam) co_return;
    if (!point) {
        co_await HomeView(distance);
        co_return;
    }
    co_await CloseUp(point, distance, shiftAmount);
    co_await OrbitAbout(point);
}

// Each flight runs its last step at exactly t = 1, so it ends on its target rather than a
// step short of it.
void CamMan::StepHome(engine::Quat from, float startDistance, float distance, float u) {
    engine::Transform& rig = transform();
    engine::Transform& hold = camHold->transform();
    rig.SetRotation(engine::Slerp(from, engine::LookRotation(engine::Vec3{0.0f, 0.0f, -1.0f}), u));
    // From 20 to 12, u = 0.5 gives 16. At u = 1 the rig faces down the z axis, so the hold ends at
    // (0, 0, -12).
    hold.SetPosition(rig.Forward() * (startDistance + (distance - startDistance) * u));
    hold.SetRotation(
        engine::Slerp(hold.Rotation(), engine::LookRotation(engine::kForward, engine::kUp), u));
    if (cam) {
        engine::Transform& c = cam->transform();
        c.SetLocalPosition(engine::Lerp(c.LocalPosition(), engine::Vec3{0.0f}, u));
    }
}

engine::Routine CamMan::HomeView(float distance) {
    const float s = glm::length(camHold->transform().Position());
    const engine::Quat q0 = transform().Rotation();
    // At 2.2 per second the flight lasts about 0.45 seconds.
    for (float t = 0.0f;; t += engine::Time::deltaTime * 2.2f) {
        StepHome(q0, s, distance, std::min(t, 1.0f));
        if (t >= 1.0f) break;
        co_await engine::NextFixedStep();
        // Anything may have been destroyed during the wait, so the hold is tested again before the
        // next step uses it.
        if (!camHold) co_return;
    }
}

engine::Routine CamMan::CloseUp(engine::Ref<engine::GameObject> point, float distance,
                                float shiftAmount) {
    engine::Transform& rig = transform();
    engine::Transform& hold = camHold->transform();
    const float s = glm::length(hold.Position());
    const engine::Quat q0 = rig.Rotation();
    const engine::Vec3 shifted{shiftAmount, 0.0f, 0.0f};
    for (float t = 0.0f;; t += engine::Time::deltaTime * 1.5f) {
        const float u = std::min(t, 1.0f);
        // Read every step: the planet turns, and its slots with it.
        const engine::Transform& p = point->transform();
        const engine::Vec3 at = p.Position();
        const float e = glm::length(at);
        const engine::Vec3 d = p.Up() + p.Right() * 0.75f;
        rig.SetRotation(engine::Slerp(q0, engine::LookRotation(at), u));
        // At u = 1 the rig faces the point, so the first term lands on it and the second sets the
        // hold off along d. Since d is 1.25 long, a `distance` of 2 ends 2.5 from the point.
        hold.SetPosition(rig.Forward() * (s + (e - s) * u) + d * (distance * u));
        // Eased by time and not by u, so the gaze may still be turning when the flight ends;
        // OrbitAbout carries it on.
        hold.SetRotation(engine::Slerp(hold.Rotation(),
                                       engine::LookRotation(at - hold.Position(), p.Up()),
                                       engine::Time::deltaTime * 8.0f));
        // The sideways shift already takes this step's share of the way.
        if (cam) {
            engine::Transform& c = cam->transform();
            c.SetLocalPosition(engine::Lerp(c.LocalPosition(), shifted,
                                            std::min(t + engine::Time::deltaTime * 1.5f, 1.0f)));
        }
        if (t >= 1.0f) break;
        co_await engine::NextFixedStep();
        if (!point || !camHold) co_return;
    }
}

// The rig rides along with the point as if it were its child (the point's planet turns),
// without being parented: a close-up must never take the camera down with a planet that is
// replaced under it.
engine::Routine CamMan::OrbitAbout(engine::Ref<engine::GameObject> point) {
    // The flight before it ends early when its point goes away.
    if (!point) co_return;
    engine::Transform& rig = transform();
    engine::Vec3 lastAt = point->transform().Position();
    engine::Quat lastRotation = point->transform().Rotation();
    while (point && camHold) {
        const engine::Transform& p = point->transform();
        // The point's turn since the last step. Applied to the rig's offset from the point's old
        // position, it carries the rig along as a child would be.
        const engine::Quat moved = p.Rotation() * glm::inverse(lastRotation);
        // Each step builds on the last one's rotation, so normalizing keeps rounding errors from
        // piling up.
        rig.SetPositionAndRotation(p.Position() + moved * (rig.Position() - lastAt),
                                   glm::normalize(moved * rig.Rotation()));
        lastAt = p.Position();
        lastRotation = p.Rotation();
        // The rig's own drift about the point, on top of the planet's turn: 10 degrees a second, a
        // full circle in 36 seconds.
        rig.RotateAround(p.Position(), p.Up(), -10.0f * engine::Time::deltaTime);
        engine::Transform& hold = camHold->transform();
        hold.SetRotation(engine::Slerp(hold.Rotation(),
                                       engine::LookRotation(p.Position() - hold.Position(), p.Up()),
                                       engine::Time::deltaTime * 12.0f));
        co_await engine::NextFixedStep();
    }
}

}  // namespace game
