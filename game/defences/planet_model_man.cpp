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
    if (auto* halo = atmosphere.GetComponent<engine::SpriteRenderer>()) halo->color = colour;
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
