/*
 * Turns the pair table of layers.hpp into the physics engine's collision settings, clearing
 * everything first so that no earlier setting survives.
 */
#include "game/core/layers.hpp"

#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void SetupLayerMatrix() {
    // Starting b at a visits each unordered pair once, including a layer with itself.
    for (int a = 0; a < engine::LayerMatrix::kLayers; ++a)
        for (int b = a; b < engine::LayerMatrix::kLayers; ++b)
            engine::Physics::SetLayerCollision(a, b, false);
    for (const LayerPair& p : kMeetingLayers) engine::Physics::SetLayerCollision(p.a, p.b, true);
}

}  // namespace game
