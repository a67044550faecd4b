#pragma once
// Stand-ins for what touches an enemy: a bare collider on the layer of a player bullet, the
// planet's body or a ship, to hand to a trigger handler, and a real player bullet dropped
// onto a target for the physics to deliver.
#include <string>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"

namespace game::testing {

inline engine::Collider& ContactOn(engine::Scene& scene, int layer) {
    engine::GameObject& o = scene.CreateObject("Contact" + std::to_string(layer));
    o.layer = layer;
    // Far off, so the physics never pairs it with anything by itself.
    o.transform().SetPosition(engine::Vec3{500.0f, 500.0f, 0.0f});
    return o.AddComponent<engine::SphereCollider>();
}

// A small player bullet at `at`; the next fixed step delivers its contact.
inline engine::GameObject& PlayerBulletAt(engine::Scene& scene, engine::Vec3 at) {
    engine::GameObject& o = scene.CreateObject("PlayerBullet");
    o.layer = kLayerPlayerBullets;
    o.tag = "Bullet";
    o.transform().SetPosition(at);
    auto& c = o.AddComponent<engine::SphereCollider>();
    c.radius = 0.1f;
    c.isTrigger = true;
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    return o;
}

}  // namespace game::testing
