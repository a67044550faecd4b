#include "game/scene/home_planet.hpp"

#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/scene/space_backdrop.hpp"

namespace game {

namespace {

// What enemies crash into and, a little above the ground, what their fire hits. They stay
// while the models of the planets come and go.
void AddPlanetColliders(engine::GameObject& planet) {
    engine::GameObject& body = planet.CreateChild("Body");
    body.layer = kLayerPlanetBody;
    auto& bodyCollider = body.AddComponent<engine::SphereCollider>();
    bodyCollider.radius = kHomePlanetRadius;
    bodyCollider.isTrigger = true;
    engine::GameObject& hitZone = planet.CreateChild("HitZone");
    hitZone.layer = kLayerPlanetHitZone;
    auto& hitCollider = hitZone.AddComponent<engine::SphereCollider>();
    hitCollider.radius = kHomePlanetRadius * 1.06f;
    hitCollider.isTrigger = true;
}

}  // namespace

PlanetMan& BuildPlanetDefences(engine::Scene& scene, engine::GameObject& atmosphere) {
    engine::GameObject& planet = scene.CreateObject("Planet");
    AddPlanetColliders(planet);
    auto& man = planet.AddComponent<PlanetMan>();
    man.planetPrefabs = planet_templates::Planets();
    man.structureBase = planet_templates::StructureBase();
    man.structureTypes = structure_templates::All();
    man.atmos = atmosphere;
    return man;
}

}  // namespace game
