#pragma once
// CamMan keeps the play area fitted to the screen: whenever the screen's size changes
// (and on the first frame) it sets the enemies' orbit range so every ship stays in view,
// and scales the play-area boundary to the visible area. The object it sits on is the
// camera rig; "CamHold" below it holds the camera.
#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Camera;
class GameObject;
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

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventToken camToken_ = 0, boxToken_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        OnScreenSchange = {};
    });
};

}  // namespace game
