/*
 * Sets the local position afresh each frame, replacing whatever was there before.
 */
#include "game/shell/constant_move.hpp"

#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"

namespace game {

void ConstantMove::Update() {
    transform().SetLocalPosition(TovikLibrary::RandomPerlinVec3(0.0f, speed) * scale);
}

}  // namespace game
