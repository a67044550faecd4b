/*
 * Switches a rod's beam trigger and its guide line on and off together, and passes a ship's entry
 * into the trigger on to the rod found among its parents.
 */
#include "game/enemies/zirud_rod_beam.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/zirud_rod.hpp"

namespace game {

void ZirudRodBeam::Awake() {
    eRod = gameObject().GetComponentInParent<ZirudRod>();
    SetArmed(false);
}

void ZirudRodBeam::SetArmed(bool armed) {
    armed_ = armed;
    if (engine::Collider* c = volume.Get()) c->SetEnabled(armed);
    if (engine::LineRenderer* line = guide.Get()) line->SetEnabled(armed);
}

void ZirudRodBeam::SetGuideLength(float length) {
    engine::LineRenderer* line = guide.Get();
    if (!line || line->PositionCount() < 2) return;
    const engine::Vec3 start = line->GetPosition(0);
    // Just the far end's z changes; x and y are copied from the near end, so the line stays
    // parallel to the local z axis.
    line->SetPosition(1, engine::Vec3{start.x, start.y, length});
}

void ZirudRodBeam::OnTriggerEnter(engine::Collider& col) {
    if (col.gameObject().layer != kLayerShips) return;
    if (ZirudRod* rod = eRod.Get()) rod->BeamCollision();
}

}  // namespace game
