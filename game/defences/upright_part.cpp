/*
 * Copies the base plate's rotation onto the part every late update, and leaves it alone while
 * owner or plate is missing.
 */
#include "game/defences/upright_part.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/defences/structure.hpp"

namespace game {

void UprightPart::LateUpdate() {
    const Structure* s = owner.Get();
    const engine::GameObject* base = s ? s->structureBase.Get() : nullptr;
    if (base) transform().SetRotation(base->transform().Rotation());
}

}  // namespace game
