/*
 * Turns presses on the 3D world into menu openings. Each frame, while the view is reset, Update
 * gathers the new presses, drops those that hit an interface graphic and compares ray distances to
 * the planet and the satellites. The first press that hits something opens its menu and ends the
 * frame's work.
 */
#include "game/shell/planet_tap.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_graphics.hpp"
#include "game/shell/ui_man.hpp"

namespace game {

namespace {

// Where presses began this frame: every new finger, or the mouse when no finger is down
// (a touch screen's mouse echo is ignored that way).
std::vector<engine::Vec2> NewPresses() {
    std::vector<engine::Vec2> out;
    for (const engine::Touch& t : engine::Input::Touches())
        if (t.phase == engine::TouchPhase::Began) out.push_back(t.position);
    if (engine::Input::TouchCount() == 0 && engine::Input::GetMouseButtonDown(0))
        out.push_back(engine::Input::MousePosition());
    return out;
}

}  // namespace

std::optional<float> PlanetTap::RayDistance(engine::Vec2 screenPoint, engine::Vec3 centre,
                                            float radius) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vec3 origin = camera->transform().Position();
    const engine::Vec3 dir = camera->ScreenPointToRayDirection(screenPoint);
    const engine::Vec3 oc = origin - centre;
    // Solves |oc + t * dir| = radius for t, which needs dir to be of unit length. From 10 units
    // away, aimed at the centre of a sphere of radius 1.9, b is -10 and disc 3.61, so the ray
    // enters at 8.1 and leaves at 11.9.
    const float b = glm::dot(oc, dir);
    const float disc = b * b - (glm::dot(oc, oc) - radius * radius);
    // A negative disc is a miss; a negative far root means the sphere lies wholly behind the
    // camera.
    if (disc < 0.0f || -b + std::sqrt(disc) < 0.0f) return std::nullopt;
    // From inside the sphere the near root is negative, so the distance becomes 0.
    return std::max(0.0f, -b - std::sqrt(disc));
}

bool PlanetTap::HitsPlanet(engine::Vec2 screenPoint) const {
    return RayDistance(screenPoint, centre, radius).has_value();
}

void PlanetTap::Update() {
    UIMan* ui = uiMan.Get();
    if (!ui || !ui->ViewIsReset()) return;
    const std::vector<engine::Vec2> presses = NewPresses();
    if (presses.empty()) return;
    const auto graphics = engine::CollectAllGraphics();
    for (const engine::Vec2 p : presses) {
        if (engine::RaycastTopGraphic(graphics, p)) continue;  // the interface took it
        const std::optional<float> planet = RayDistance(p, centre, radius);
        const SatelliteTarget* nearest = nullptr;
        // With the planet missed, infinity lets any satellite that is hit win; otherwise it must
        // be strictly nearer than the planet.
        float best = planet.value_or(INFINITY);
        for (const SatelliteTarget& s : satellites) {
            const engine::Transform* at = SatelliteMan::GetSatTrans(s.satellite);
            if (!at || !at->gameObject().ActiveInHierarchy()) continue;
            if (const auto d = RayDistance(p, at->Position(), satelliteRadius); d && *d < best) {
                best = *d;
                nearest = &s;
            }
        }
        if (nearest) {
            (ui->*(nearest->open))();
            return;
        }
        if (!planet) continue;
        ui->BtnPlanet();
        return;
    }
}

}  // namespace game
