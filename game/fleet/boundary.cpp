#include "game/fleet/boundary.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace game {

void Boundary::OnTriggerExit(engine::Collider& col) {
    engine::GameObject& o = col.gameObject();
    if (o.CompareTag("Bullet"))
        o.SetActive(false);
    else
        scene().Destroy(o);
}

}  // namespace game
