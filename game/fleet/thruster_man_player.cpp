/*
 * Turns one signed turn value into thrust on two lists of flames: AddThrusters aims and files a
 * pair, SetThrusters lights one list and rests the other, and ClearThrusters destroys and forgets
 * both.
 */
#include "game/fleet/thruster_man_player.hpp"

#include <cmath>

#include "engine/scene/transform.hpp"
#include "game/enemies/thruster.hpp"
#include "game/fleet/ship_parts.hpp"

namespace game {

void ThrusterManPlayer::AddThrusters(Thruster* _a, Thruster* _b) {
    if (_a) {
        _a->transform().Rotate(engine::Vec3{90.0f, 25.0f, 0.0f});
        activeThrusters.emplace_back(_a);
    }
    if (_b) {
        _b->transform().Rotate(engine::Vec3{90.0f, 155.0f, 0.0f});
        activeThrustersLeft.emplace_back(_b);
    }
}

void ThrusterManPlayer::SetThrusters(float m) {
    const float f = std::fabs(m);
    // With m = -0.4 this list gets 0 and the left one 0.4; at m = 0 both rest.
    for (const auto& t : activeThrusters)
        if (t) t->SetThrustAmount(m > 0.0f ? f : 0.0f);
    for (const auto& t : activeThrustersLeft)
        if (t) t->SetThrustAmount(m < 0.0f ? f : 0.0f);
}

void ThrusterManPlayer::ClearThrusters() {
    for (const auto& t : activeThrusters)
        if (t) DestroyShipPart(t->gameObject());
    for (const auto& t : activeThrustersLeft)
        if (t) DestroyShipPart(t->gameObject());
    activeThrusters.clear();
    activeThrustersLeft.clear();
}

}  // namespace game
