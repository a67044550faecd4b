#pragma once
// CamMan keeps the play area fitted to the screen: whenever the screen's size changes
// (and on the first frame) it sets the enemies' orbit range so every ship stays in view,
// and scales the play-area boundary to the visible area. It also flies the camera between
// the home view and close-ups of the things the menus are about. The object it sits on is
// the camera rig, a pivot at the planet's centre; "CamHold" below it holds the camera.
#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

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

    // Distance from the camera to the play plane in the home view.
    static constexpr float kPlayDepth = 18.0f;

    int m_width = 0, m_height = 0;  // the screen size last fitted to
    engine::Ref<engine::GameObject> boundingBox;
    engine::Ref<engine::GameObject> camHold;
    engine::Ref<engine::Camera> cam;

    // Enemy orbit range from the visible area at the play plane.
    void ResizeCam();
    // The boundary covers the visible area at the play plane with a fifth to spare.
    void ResizeBoundingBox();

    // Back to the home view, `distance` from the planet's centre, after `delay` seconds.
    void FocusCam(float distance, float delay);
    // A close-up of `point` (the home view when null): the camera settles `distance` above
    // it and a little to its right, moved sideways in its own frame by `shiftAmount` so the
    // point sits beside a menu panel, then circles it slowly until the next focus.
    void FocusCam(engine::Transform* point, float distance, float delay, float shiftAmount);
    // The focus flight, one step per physics step.
    engine::Routine FocusCamCroute(engine::Ref<engine::GameObject> point, float distance,
                                   float delay, float shiftAmount);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine HomeView(float distance);
    engine::Routine CloseUp(engine::Ref<engine::GameObject> point, float distance,
                            float shiftAmount);
    engine::Routine OrbitAbout(engine::Ref<engine::GameObject> point);

    engine::EventToken camToken_ = 0, boxToken_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        OnScreenSchange = {};
    });
};

}  // namespace game
