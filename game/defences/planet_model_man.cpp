#include "game/defences/planet_model_man.hpp"

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/planet_man.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game {

void TintAtmosphere(engine::GameObject& atmosphere, engine::Color colour) {
    // The halo keeps its own opacity (its brightness is tuned to it); only the hue changes.
    if (auto* halo = atmosphere.GetComponent<engine::SpriteRenderer>())
        halo->color = engine::Color{colour.r, colour.g, colour.b, halo->color.a};
}

void PlanetModelMan::Start() {
    engine::GameObject& spinning = globe ? *globe.Get() : gameObject();
    auto* spin = spinning.GetComponent<ConstantRotate>();
    if (!spin) spin = &spinning.AddComponent<ConstantRotate>();
    spin->Init(kTilt, kSpin);
    if (engine::Renderer* r = surface.Get()) r->GetMaterial().SetColor("_RimColor", atmosphereCol);
    if (PlanetMan* p = PlanetMan::instance)
        if (engine::GameObject* atmosphere = p->atmos.Get()) TintAtmosphere(*atmosphere, atmosphereCol);
    if (engine::Light* sun = engine::Light::Main()) sun->color = sunCol;
}

}  // namespace game
