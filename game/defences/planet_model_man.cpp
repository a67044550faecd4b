/*
 * Runs once per planet model, passing the colours set on the component to whichever surface,
 * atmosphere and main light exist at that moment; absent ones are skipped.
 */
#include "game/defences/planet_model_man.hpp"

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/shell/atmosphere_man.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game {

void PlanetModelMan::Start() {
    engine::GameObject& spinning = globe ? *globe.Get() : gameObject();
    auto* spin = spinning.GetComponent<ConstantRotate>();
    // A rotator already on the object is re-initialised rather than joined by a second one.
    if (!spin) spin = &spinning.AddComponent<ConstantRotate>();
    spin->Init(kTilt, kSpin);
    if (engine::Renderer* r = surface.Get()) r->GetMaterial().SetColor("_RimColor", atmosphereCol);
    if (AtmosphereMan* atmosphere = AtmosphereMan::instance)
        atmosphere->ChangeColour(atmosphereCol);
    if (engine::Light* sun = engine::Light::Main()) sun->color = sunCol;
}

}  // namespace game
