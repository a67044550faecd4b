/*
 * Turns the rock and fragment meshes of asteroid_models into prefabs, one for each mesh. A prefab
 * is a name and a lambda that assembles the object on the root it is given. A rock gets the stone
 * renderer, a trigger sphere, a rigid body and Enm_Asteroid, in that order; a fragment gets its
 * name and the renderer only.
 */
#include "game/enemies/asteroid_templates.hpp"

#include <string>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/asteroid_models.hpp"
#include "game/enemies/enm_asteroid.hpp"

namespace game {

namespace {

using engine::Color;

// Pale stone near the start, then ochre, rust, dark basalt and, far out, frosted blue-grey.
engine::Gradient AsteroidColours() {
    engine::Gradient g;
    // The first list holds the colours with their places from 0 to 1, the second the alpha keys.
    // Both alpha keys are 1, so the stone stays opaque along the whole gradient.
    g.SetKeys({{Color{0.78f, 0.74f, 0.68f, 1.0f}, 0.0f},
               {Color{0.8f, 0.6f, 0.36f, 1.0f}, 0.3f},
               {Color{0.72f, 0.36f, 0.24f, 1.0f}, 0.55f},
               {Color{0.4f, 0.34f, 0.42f, 1.0f}, 0.8f},
               {Color{0.62f, 0.74f, 0.86f, 1.0f}, 1.0f}},
              {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

void AddStone(engine::GameObject& o, const engine::MeshPtr& mesh) {
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(asteroid_models::StoneMaterial());
}

}  // namespace

std::vector<engine::Prefab> AsteroidTemplates() {
    std::vector<engine::Prefab> templates;
    const std::vector<engine::MeshPtr> rocks = asteroid_models::Rocks();
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        const std::string name = "Asteroid " + rocks[i]->name;
        // Name and mesh are captured by value, because the lambda outlives this loop and the local
        // list of rocks.
        templates.push_back({name, [name, mesh = rocks[i]](engine::GameObject& root) {
                                 root.name = name;
                                 AddStone(root, mesh);
                                 auto& c = root.AddComponent<engine::SphereCollider>();
                                 c.radius = 0.75f;
                                 c.isTrigger = true;
                                 // Not kinematic and without gravity, the body answers to velocity
                                 // and forces but does not fall. The trigger sphere reports
                                 // overlaps without pushing anything away.
                                 auto& body = root.AddComponent<engine::Rigidbody>();
                                 body.useGravity = false;
                                 body.isKinematic = false;
                                 auto& rock = root.AddComponent<Enm_Asteroid>();
                                 rock.possibleNames = {"Asteroid"};
                                 rock.astGrad = AsteroidColours();
                             }});
    }
    return templates;
}

std::vector<engine::Prefab> AsteroidFragmentTemplates() {
    std::vector<engine::Prefab> templates;
    // The range-for keeps the returned list alive while it runs, and the lambda copies the mesh
    // pointer out of it.
    for (const engine::MeshPtr& mesh : asteroid_models::Fragments())
        templates.push_back({"AsteroidFragment", [mesh](engine::GameObject& root) {
                                 root.name = "AsteroidFragment";
                                 AddStone(root, mesh);
                             }});
    return templates;
}

}  // namespace game
