#include "game/fleet/boundary.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

void Boundary::OnTriggerExit(engine::Collider& col) {
    engine::GameObject& o = col.gameObject();
    if (o.CompareTag("Bullet")) {
        o.SetActive(false);
        return;
    }
    // An enemy that strays out dies without credit: removed behind the spawner's back, it
    // would stay on its list and the level could never end.
    if (Enemy* enemy = o.GetComponent<Enemy>(); enemy && enemy->alive) {
        enemy->DestroyEffect(false);
        return;
    }
    scene().Destroy(o);
}

}  // namespace game
