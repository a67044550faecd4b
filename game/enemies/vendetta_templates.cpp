/*
 * Packs the boss and its drone as prefabs, each a name with a function that fills in an empty root
 * object. Both build the model first, because the gameplay component added afterwards is given
 * pointers to the effects the model made.
 */
#include "game/enemies/vendetta_templates.hpp"

#include "engine/physics/sphere_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enm_vendetta.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/vendetta_models.hpp"
#include "game/shell/constant_rotate.hpp"

namespace game {

engine::Prefab VendettaDroneTemplate() {
    return {"VendettaDrone", [](engine::GameObject& root) {
                root.name = "VendettaDrone";
                engine::TrailRenderer& trail = vendetta_models::AddDroneModel(root);
                auto& spin = root.AddComponent<ConstantRotate>();
                spin.m_update = engine::Vec3{0.0f, 0.0f, 150.0f};
                // The collider sits on the root beside the drone component, which keeps a pointer
                // to it as its hit collider.
                auto& col = root.AddComponent<engine::SphereCollider>();
                col.radius = vendetta_models::kDroneRadius;
                col.isTrigger = true;
                auto& drone = root.AddComponent<Enm_VendettaDrone>();
                drone.possibleNames = {"Vendetta Drone"};
                drone.trail = &trail;
                drone.hitCollider = &col;
            }};
}

engine::Prefab VendettaTemplate() {
    return {"Vendetta", [](engine::GameObject& root) {
                root.name = "Vendetta";
                const vendetta_models::VendettaParts parts =
                    vendetta_models::AddVendettaModel(root);
                auto& boss = root.AddComponent<Enm_Vendetta>();
                boss.possibleNames = {"Vendetta"};
                // Only the template is stored here; no drone is built along with the boss.
                boss.dronePrefab = VendettaDroneTemplate();
                // These three point at components on the model's own child objects, so they are
                // valid only while those children exist.
                boss.fireEffect = parts.beam;
                boss.fireGlow = parts.beamGlow;
                boss.fireImpact = parts.impact;
            }};
}

}  // namespace game
