/*
 * Fits thrusters in mirrored pairs and drives them together. InitIndevidualThruster takes the
 * prefab for the current upgrade grade and records the pair in activeThrusters, which SetThrusters
 * walks; thrusters already fitted keep their model if the grade changes later.
 */
#include "game/enemies/thruster_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/thruster.hpp"
#include "game/progression/data_man.hpp"

namespace game {

const engine::Prefab* ThrusterMan::CurrentThruster() const {
    if (thrustersPrefabs.empty()) return nullptr;
    const auto& levels = DataMan::Data().shipUpgradeLevels;
    const int grade = levels.empty() ? 0 : levels[0];
    const int last = static_cast<int>(thrustersPrefabs.size()) - 1;
    // A grade beyond the list uses the last prefab: grade 7 with four prefabs gives index 3.
    return &thrustersPrefabs[static_cast<std::size_t>(std::clamp(grade, 0, last))];
}

void ThrusterMan::InitIndevidualThruster(engine::GameObject& p) {
    const engine::Prefab* prefab = CurrentThruster();
    if (!prefab || !*prefab) return;
    // The list is held as a copy because the loop adds children to this same parent.
    const std::vector<engine::Transform*> points = p.transform().Children();
    for (engine::Transform* c : points) {
        if (c->gameObject().name != "ThrustPoint") continue;
        engine::GameObject& a = scene().Instantiate(*prefab, c->Position(), c->Rotation(), &p.transform());
        engine::GameObject& b = scene().Instantiate(*prefab, c->Position(), c->Rotation(), &p.transform());
        const engine::Vec3 ap = a.transform().LocalPosition();
        // The twin mirrors the point across x: 0.3 becomes -0.3, with y and z unchanged.
        b.transform().SetLocalPosition(engine::Vec3{-c->LocalPosition().x, ap.y, ap.z});
        AddThrusters(a.GetComponent<Thruster>(), b.GetComponent<Thruster>());
    }
}

void ThrusterMan::AddThrusters(Thruster* _a, Thruster* _b) {
    activeThrusters.emplace_back(_a);
    activeThrusters.emplace_back(_b);
}

void ThrusterMan::SetThrusters(float m) {
    for (const auto& t : activeThrusters)
        if (t) t->SetThrustAmount(std::fabs(m));
}

}  // namespace game
