#include "game/shell/cam_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/progression/enemies_man.hpp"

namespace game {

void CamMan::Awake() {
    instance = this;
    camToken_ = OnScreenSchange.Subscribe([this] { ResizeCam(); });
    boxToken_ = OnScreenSchange.Subscribe([this] { ResizeBoundingBox(); });
}

void CamMan::OnDestroy() {
    OnScreenSchange.Unsubscribe(camToken_);
    OnScreenSchange.Unsubscribe(boxToken_);
    if (instance == this) instance = nullptr;
}

void CamMan::Update() {
    if (engine::Screen::Width() != m_width || engine::Screen::Height() != m_height)
        OnScreenSchange.Invoke();
}

void CamMan::ResizeCam() {
    m_width = engine::Screen::Width();
    m_height = engine::Screen::Height();
    const engine::Camera* c = cam ? cam.Get() : engine::Camera::Main();
    if (!c || !EnemiesMan::instance) return;
    const engine::Vec3 v = c->ScreenToWorldPoint(static_cast<float>(c->PixelWidth()),
                                                 static_cast<float>(c->PixelHeight()), kPlayDepth);
    const float m = std::min(std::abs(v.x), v.y);
    if (!(m > 0.0f)) return;
    EnemiesMan::instance->enmDistRange = engine::Vec2{3.0f / m, 0.95f * m};
}

void CamMan::ResizeBoundingBox() {
    const engine::Camera* c = cam ? cam.Get() : engine::Camera::Main();
    engine::GameObject* box = boundingBox.Get();
    if (!c || !box) return;
    const float h = std::tan(c->fieldOfView * engine::kDeg2Rad / 2.0f) * kPlayDepth * 2.0f;
    box->transform().SetLocalScale(engine::Vec3{h * c->Aspect(), h, 10.0f} * 1.2f);
}

}  // namespace game
