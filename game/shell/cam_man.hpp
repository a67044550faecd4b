#pragma once
// CamMan keeps the play area fitted to the screen: whenever the screen's size changes (and
// on the first frame) it finds the home view's distance, the nearest from which every enemy
// orbit, with the largest enemy on it, shows clear of the interface that stands over the
// field during a level; it scales the play-area boundary, the backdrop and the far plane to
// that view. It also flies the camera between the home view and close-ups of the things the
// menus are about. The object it sits on is the camera rig, a pivot at the planet's centre;
// "CamHold" below it holds the camera.
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CamMan : public engine::Component {
public:
    static inline CamMan* instance = nullptr;
    // Raised when the screen's size changes.
    static inline engine::Event<> OnScreenSchange;

    // Where the rig is built to look from; the backdrop is laid out for the view from here.
    static constexpr float kPlayDepth = 18.0f;

    int m_width = 0, m_height = 0;  // the screen size last fitted to
    engine::Ref<engine::GameObject> boundingBox;
    engine::Ref<engine::GameObject> camHold;
    engine::Ref<engine::Camera> cam;
    // Scaled about the planet with the home distance, so the sky of the home view looks the
    // same from any distance.
    engine::Ref<engine::GameObject> backdrop;
    // Screen rectangles (pixels) of the interface that stands over the field during a level,
    // wherever it is now; without it the whole screen is the field's.
    std::function<std::vector<engine::Rect>()> interfacePanels;

    float HomeDistance() const { return homeDistance_; }

    // Refits the home view; a camera at home moves to the new fit at once.
    void ResizeCam();
    // The boundary covers the home view's visible area at the play plane with a fifth to
    // spare.
    void ResizeBoundingBox();

    // Back to the home view after `delay` seconds, refitted to the interface as it is now
    // (the control scheme decides where the edge columns and the pads stand).
    void FocusHome(float delay);
    // Back to a view of the planet from straight ahead, `distance` from its centre, after
    // `delay` seconds.
    void FocusCam(float distance, float delay);
    // A close-up of `point` (the home view when null): the camera settles `distance` above
    // it and a little to its right, moved sideways in its own frame by `shiftAmount` so the
    // point sits beside a menu panel, then circles it slowly until the next focus.
    void FocusCam(engine::Transform* point, float distance, float delay, float shiftAmount);
    // The focus flight, one step per physics step.
    engine::Routine FocusCamCroute(engine::Ref<engine::GameObject> point, float distance,
                                   float delay, float shiftAmount);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The home distance, its backdrop scale and its far plane.
    void FitHomeView();
    // One step of the flight home at `u` (1: there).
    void StepHome(engine::Quat from, float startDistance, float distance, float u);
    engine::Routine HomeView(float distance);
    engine::Routine CloseUp(engine::Ref<engine::GameObject> point, float distance,
                            float shiftAmount);
    engine::Routine OrbitAbout(engine::Ref<engine::GameObject> point);

    engine::EventToken camToken_ = 0, boxToken_ = 0;
    float homeDistance_ = kPlayDepth;
    float farPlaneAtPlayDepth_ = 0.0f;
    // At the home view or on the way to it.
    bool atHome_ = true;

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        OnScreenSchange = {};
    });
};

}  // namespace game
